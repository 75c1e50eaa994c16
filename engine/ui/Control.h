#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// One press of the pointer, from down to up. Positions are in canvas units.
struct Press {
    Vec2 start{0};
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the last event.
    bool isFromKeys = false;
    bool isDrag = false; ///< It has moved too far to be a tap.
};

/// A widget that answers the pointer, on its whole rectangle and on what its children cover. A
/// press goes to every control on the nearest object that has one.
class Control : public Widget {
public:
    bool interactable = true;

    /// Whether swipes and taps made with the keyboard reach it.
    virtual bool takesKeyGestures() const { return false; }
    /// Whether a drag that sets out this way is its own. If not, a control above may take it.
    virtual bool takesDrag(Vec2 /*direction*/) const { return false; }

    virtual void onPointerDown(const Press&) {}
    virtual void onPointerMove(const Press&) {}
    /// Follows every down, also when the press is cancelled or taken over.
    virtual void onPointerUp(const Press&) {}
    /// After the up, if the press ended on the control.
    virtual void onPointerClick() {}
    /// Returns whether it used the wheel.
    virtual bool onWheel(float /*notchesUp*/) { return false; }

    bool catchesPointer() const override { return true; }
};

} // namespace engine
