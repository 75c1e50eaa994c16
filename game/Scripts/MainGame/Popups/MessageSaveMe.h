#pragma once

#include "game/Prelude.h"

/// The box that offers a crashed hero another go: for keys or an ad, or, in a match or a contest,
/// for free once its countdown is over. Its object is off while it is closed.
class MessageSaveMe final : public Component {
public:
    static inline Ref<MessageSaveMe> Instance;

    int timeCooldown = 3; ///< Seconds to decide, outside contests.
    Ref<Image> iconCooldown;
    Ref<Text> timerTxt, textKey, textKey2, totalTextKey, textSaveMe;
    Ref<Object> AdBU, butShareVideo, coolDownTxt, normalBtns, eventBtns;
    Ref<Button> pauseBtn, savemeBtn1, savemeBtn2;
    Ref<Object> parentCharacter; ///< Holds a sad copy of the hero.
    Ref<Object> window;          ///< The box, which grows as it opens.
    Ref<Object> standIn;         ///< Shown in the hero's place until it comes.
    Vec3 pointHero{0}, angleHero{0};

    void onCreate() override;
    void onStep() override;

    /// Called once the box has been opened.
    void StartShowMessage();
    void ButtonSaveMeClick();
    /// Stops the countdown for good; the box stays until the reward comes or the player decides.
    void Ad_BU();
    void PanelOutsideClick();
    /// The ad pays for the revive and adds a blaster.
    void OnAdWatched();

    /// Takes the box away, and decides nothing.
    void close();

private:
    void showChoices();
    void startCountdown();
    void showCountdown();
    Routine showSadHero();

    int totalTime = 0; ///< In steps.
    int tunTime = 0;
    bool mesShow = false;
};
