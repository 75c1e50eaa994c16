#pragma once

#include "game/Prelude.h"

/// The root of an obstacle. It decides on each pass of its chunk whether it appears, may drive
/// toward the hero, and hides once it is behind.
class BarrierController final : public Component {
public:
    float lengthBarrier = 0; ///< Along z, with the object at its middle.
    int percentShow = 100;
    Ref<Object> objectOther; ///< Shown when this is not.
    float speedMove = 0;     ///< Along z, for each fixed step at game speed 1.
    float farMoreHide = 0;
    bool IsBuilding = false; ///< Neither the blaster nor invisibility removes it.

    Ref<Object> listLights;
    Asset<Sound> audioHorn;
    int percentPlay = 100;
    float distancePlay = 10; ///< The z at which horn and lights may come on.

    bool startNow = false; ///< Live in this pass.

    void CallStart();
    void ResetBarrier() { startNow = false; }
    /// Resets and hides it.
    void clearAway();

    void onFrame() override;

private:
    float nearEdge() const;
    bool mayAppear() const;
    void warnHero();

    bool statusPlay = false;
};
