#pragma once

#include "game/Scripts/MainGame/Props/PlayerSensor.h"

/// Lets a body fall while the hero is in this trigger.
class TestScript5 final : public PlayerSensor {
public:
    Ref<Body> rb;

    void onTriggerExit(Collider&) override;

private:
    void onPlayerEnter() override;
};
