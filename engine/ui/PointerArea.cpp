/*
 * Keeps the latest press and passes down, move and up on as events. The state is updated before
 * each event fires, so listeners can read the new position and whether the area is still pressed.
 */
#include "engine/ui/PointerArea.h"

#include "engine/content/Register.h"
#include "engine/ui/Geometry.h"

namespace engine {

COMPONENT(PointerArea, Control) {
    FIELDS(onDown, onDrag, onUp, axis);
}

bool runsAlong(DragAxis axis, Vec2 direction) {
    // An exact diagonal counts as vertical: (5, 5) does not run along Horizontal.
    const bool isSideways = std::abs(direction.x) > std::abs(direction.y);
    return axis == DragAxis::Both || isSideways == (axis == DragAxis::Horizontal);
}

Vec2 PointerArea::pixelPosition() const {
    return canvasToPixels(press_.position);
}

Vec2 PointerArea::localPosition() const {
    return object().toLocal({press_.position, 0});
}

void PointerArea::onPointerDown(const Press& press) {
    press_ = press;
    isPressed_ = true;
    onDown();
}

void PointerArea::onPointerMove(const Press& press) {
    press_ = press;
    onDrag();
}

void PointerArea::onPointerUp(const Press& press) {
    press_ = press;
    isPressed_ = false;
    onUp();
}

} // namespace engine
