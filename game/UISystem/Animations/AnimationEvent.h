#pragma once

#include "game/Prelude.h"

namespace UISystem {

ENUM(UIAnimationType, Show, Hide)
ENUM(AnimationCycleType, Once, Continuous)

/// Handlers that a page's or an element's animation calls when its clock reaches `time`.
struct AnimationEvent {
    float time = 0;
    engine::Event<> Event;
    bool isCalled = false; ///< Only element animations remember this.
};
RECORD(AnimationEvent, time, Event)

} // namespace UISystem
