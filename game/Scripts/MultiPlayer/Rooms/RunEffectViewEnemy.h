#pragma once

#include "game/Scripts/View/HeroDisplay.h"

/// The panel that shows the other player's run during a view match, and its verdict at the end.
/// Its clips "TriWin" and "TriLose" call HideEffect when they are over.
class RunEffectViewEnemy final : public Component {
public:
    struct Milestone {
        int bonus = 0;
        std::string_view wins; ///< What replaces the "?" of playWinXTimes.
        int bonusWin = 0;      ///< The highest milestone paid from now on.
    };

    Ref<Text> textMessage;
    Color colorWin = Color::rgb(0x00ff00), colorLose = Color::rgb(0xff0000);
    Asset<Sound> audioEffect;
    Ref<Image> avatarEnemy, imageCheck;
    Ref<Object> imageLoading;
    bool statusRun = false;
    bool mesWin = true;
    std::string stringTitle;
    int bonusCoins = 0;

    /// What the `totalWin`th win pays, with the milestones paid so far; nothing between them.
    static std::optional<Milestone> milestoneFor(int totalWin, int bonusWin);

    void ResetView();
    /// Acts once in each view.
    void StartView(bool gameWin);
    void HideEffect();

private:
    void countWin();
    void showVerdict(bool gameWin);

    HeroDisplay modelResultOnline;
};
