#pragma once

@inc PlayerSensor

/// A trampoline's pad, which gives way under the hero.
class Jumper final : public PlayerSensor {
public:
    Ref<AnimationPlayer> animation1; ///< Plays its default clip whenever it appears.
    Asset<AnimationClip> jump;

private:
    void onPlayerEnter() override;
};
