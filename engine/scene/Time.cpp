/*
 * Answers questions about time from the current world's timeline and clock, which World::runFrame
 * moves on; only setScale writes. A world must exist, since world() dereferences it.
 */
#include "engine/scene/Time.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine::Time {

double now() {
    const World::Timeline& time = world().timeline();
    // Counted from the step number, so step 150 reads exactly 3.0, however the frame times were
    // rounded.
    return time.isInStep ? double(time.steps) / kStepsPerSecond : time.now;
}

float delta() {
    return world().timeline().isInStep ? kStep : world().timeline().delta;
}

double realNow() {
    return world().timeline().realNow;
}

float realDelta() {
    return world().timeline().realDelta;
}

float scale() {
    return world().timeline().scale;
}

void setScale(float scale) {
    world().timeline().scale = std::max(scale, 0.0f);
}

std::uint64_t frame() {
    return world().timeline().frames;
}

std::uint64_t step() {
    return world().timeline().steps;
}

DateTime utcNow() {
    return world().clock().utcNow();
}

DateTime localNow() {
    return world().clock().localNow();
}

} // namespace engine::Time
