#pragma once

#include "game/Scripts/MainGame/Props/PlayerSensor.h"

/// A trampoline's pad, which gives way under the hero.
class Jumper final : public PlayerSensor {
public:
    Ref<AnimationPlayer> animation1; ///< Plays its default clip whenever it appears.
    Asset<AnimationClip> jump;

private:
    void onPlayerEnter() override;
};
