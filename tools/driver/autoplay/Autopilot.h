#pragma once

#include "game/Scripts/MainGame/Hero/HeroController.h"

/// Plays a run with a player's gestures: it does the tutorial, dodges what the colliders ahead
/// call for, and goes for pickups when that is safe. It never revives or spends a hoverboard.
class Autopilot {
public:
    /// Call before each frame; more calls in a frame do nothing.
    void steer();

private:
    void doLesson() const;
    /// `lag` is how many frames of the game's rate a frame lasts now.
    void play(const HeroController& hero, int lag);

    int wait_ = 0; ///< Frames until its next turn.
    double slideEnd_ = 0;
    std::uint64_t lastFrame_ = std::numeric_limits<std::uint64_t>::max();
};
