#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace engine {

ENUM(DragAxis, Both, Horizontal, Vertical)

/// Whether a drag that sets out in `direction` runs along the axis.
bool runsAlong(DragAxis axis, Vec2 direction);

/// Reports presses on its rectangle, those made with the keyboard too. It takes over a drag that
/// began on a button inside it, and then reports the down at the place where that press began.
class PointerArea final : public Control {
public:
    Event<> onDown;
    Event<> onDrag; ///< For every move while it is pressed.
    Event<> onUp;
    DragAxis axis =
        DragAxis::Both; ///< Drags the other way go to a control above, if one wants them.

    /// The present press, or else the last.
    const Press& press() const { return press_; }
    bool isPressed() const { return isPressed_; }
    /// Where that press is: in pixels from the lower left, and in the object's own space.
    Vec2 pixelPosition() const;
    Vec2 localPosition() const;

    bool takesKeyGestures() const override { return true; }
    bool takesDrag(Vec2 direction) const override { return runsAlong(axis, direction); }
    void onPointerDown(const Press& press) override;
    void onPointerMove(const Press& press) override;
    void onPointerUp(const Press& press) override;
    void onDisable() override { isPressed_ = false; }

private:
    Press press_;
    bool isPressed_ = false;
};

} // namespace engine
