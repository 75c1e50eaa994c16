/*
 * Slides a button between its hidden and shown places, ignoring a request for the side it is
 * already on or heading to.
 */
#include "game/Scripts/MainGame/Hud/SlideInButton.h"

#include "engine/content/Register.h"

namespace {

constexpr float kSlideInTime = 0.3f;
constexpr float kSlideOutTime = 0.1f;

} // namespace

COMPONENT(SlideInButton, Component) {
    FIELDS(shownAt, hiddenAt);
}

void SlideInButton::slideIn(std::function<void()> onArrival) {
    // A call made while the button is in, or on its way in, drops its onArrival.
    if (std::exchange(isIn_, true))
        return;
    // Ends a slide still under way, so that two tweens do not pull at the button.
    slide_.kill();
    slide_ = engine::Tween::moveAnchored(this, object(), shownAt, kSlideInTime);
    if (onArrival)
        slide_.onComplete(std::move(onArrival));
}

void SlideInButton::slideOut() {
    if (!std::exchange(isIn_, false))
        return;
    slide_.kill();
    slide_ = engine::Tween::moveAnchored(this, object(), hiddenAt, kSlideOutTime);
}
