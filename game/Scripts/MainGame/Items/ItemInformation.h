#pragma once

#include "game/Prelude.h"
#include "game/Scripts/MainGame/TypeItems.h"

/// The root of a pickup. It decides on each pass of its chunk whether it appears. Coins and high
/// pickups keep their children hidden until they are near and within the hero's reach.
class ItemInformation final : public Component {
public:
    TypeItems typeItem = TypeItems::coin;
    int percentShow = 100;
    Ref<Object> objectOther; ///< Shown when this is not.
    Ref<Object> pointFllow;  ///< What the camera follows for a moment, for a gate.
    Ref<Object> meshShow;
    float speedRotate = 50;
    bool heightItem = false; ///< Only for a hero in flight.

    std::string valueText; ///< The letter of a challenge pickup...
    int indexText = -1;    ///< ...and its place in the word.

    void CallStart();
    void ResetItem();
    /// Resets and hides it.
    void clearAway();

    bool isCoin() const;
    /// Whether its look is shown, and no magnet has it yet.
    bool isUpForGrabs() const;

    void onFrame() override;

private:
    bool waitsForReveal() const { return typeItem == TypeItems::coin || heightItem; }
    bool mayAppear() const;
    bool takeMissionLook();
    bool takeLook(Ref<Object> model);
    void setRevealed(bool isShown);
    bool isLeftBehind(Vec3 place) const;
    void spin();
    void checkReveal(float z);

    bool checkShowItems = false;
    bool startNow = false;
};
