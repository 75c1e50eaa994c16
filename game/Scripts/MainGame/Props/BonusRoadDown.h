#pragma once

#include "engine/physics/Contact.h"
#include "game/Prelude.h"

/// A piece of the bonus road that dips under the hero, comes back, and then drops away. It is back
/// in its place each time it appears.
class BonusRoadDown final : public Component, public engine::ContactListener {
public:
    Ref<Object> parentTran; ///< What moves.
    float timeDownStart = 0.2f, speedDownStart = 16;
    float timeDownEnd = 0.4f, speedDownEnd = 8;
    Vec2 timeFall{0.1f, 0.5f}; ///< The pause before the drop.
    float timeDownTrap = 2, speedDownTrap = 70;
    int percentPlay = 100;

    bool startRunTrap = false;

    bool GetStatusTrap() const { return startRunTrap; }

    void onCreate() override { restPlace_ = parentTran->localPosition(); }
    void onEnable() override;
    void onContactBegin(const engine::Contact& contact) override;

private:
    Routine collapse();
    Routine sink(float speed, float seconds);

    Vec3 restPlace_{0};
    bool statusRun = false;
};
