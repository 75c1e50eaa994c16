/*
 * Enrols a canvas with the Ui while it is enabled and gives its widgets their drawing order and
 * clip. What it shows depends on the canvases above it, which outer() finds one at a time.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Ui.h"

namespace engine {

COMPONENT(Canvas, Widget) {
    FIELDS(order);
}

bool Canvas::isShown() const {
    return isLive() && (isOutermost() || outer()->isShown());
}

bool Canvas::isOutermost() const {
    return !outer();
}

void Canvas::fitDisplay() {
    object().setAnchoring({.extra = canvasRect().size()});
}

void Canvas::onCreate() {
    if (isOutermost())
        fitDisplay();
}

void Canvas::onEnable() {
    service<Ui>().canvases().join(*this, seat_);
}

void Canvas::onDisable() {
    service<Ui>().canvases().leave(seat_);
}

void Canvas::influence(Look& look) const {
    // At 0 the look keeps the order and clip it came with.
    if (order == 0)
        return;
    look.order = order;
    look.clip = canvasRect();
}

Ref<Canvas> Canvas::outer() const {
    // Starts at the parent, so that a canvas does not find itself.
    const Ref<Object> parent = object().parent();
    return parent ? parent->getAbove<Canvas>() : nullptr;
}

} // namespace engine
