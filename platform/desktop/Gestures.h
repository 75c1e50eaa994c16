#pragma once

#include "engine/core/Reflect.h"

namespace desktop {

ENUM(Direction, left, right, up, down)

/// Makes the pointer events of a whole swipe or double tap, which arrive in the next frame. They
/// reach what reads gestures, and never press a button.
class Gestures {
public:
    void swipe(Direction direction);
    void doubleTap();

private:
    /// Swipes begin at two places in turn, so that two quick ones are never a double tap.
    bool beginsHigh_ = false;
};

} // namespace desktop
