#pragma once

#include "engine/core/Clock.h"

#include <cstdint>

/// The current world's clocks, in seconds. Game time follows the time scale; real time does not.
namespace engine::Time {

inline constexpr float kStep = 0.02f;
inline constexpr int kStepsPerSecond = 50;
inline constexpr int kFramesPerSecond = 60;
/// Absorbs the rounding of summed frames, so that a one-second timer takes 60 frames, not 61.
inline constexpr double kTolerance = 1e-5;

/// Game time since the world began; during a fixed step, that step's time.
double now();
/// Game time that this frame covers; during a fixed step, kStep.
float delta();
double realNow();
float realDelta();

float scale();
void setScale(float scale);

std::uint64_t frame();
/// How many fixed steps have run.
std::uint64_t step();

DateTime utcNow();
DateTime localNow();

} // namespace engine::Time
