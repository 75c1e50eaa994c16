#pragma once

#include "game/Prelude.h"

namespace UISystem {

/// Goes round a list from each entry to the next, on a clock that gains a fixed step at each call.
struct SegmentWalk {
    size_t lastTargetIndex = 0;
    size_t currentTargetIndex = 1;
    float currentTime = 0;

    /// Back to the first segment. The clock runs on.
    void Restart() {
        lastTargetIndex = 0;
        currentTargetIndex = 1;
    }

    /// How far along the segment the walk is; nothing in the step that turns to the next one.
    std::optional<float> Step(float segmentSeconds, size_t count) {
        if (currentTime <= segmentSeconds) {
            currentTime += Time::kStep;
            return currentTime / segmentSeconds;
        }
        currentTime = 0;
        lastTargetIndex = currentTargetIndex;
        currentTargetIndex = (currentTargetIndex + 1) % count;
        return std::nullopt;
    }
};

} // namespace UISystem
