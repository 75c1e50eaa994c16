/*
 * Turns pointer calls into events and remembers whether the button is held, from which the two
 * influence methods derive its look.
 */
#include "engine/ui/Button.h"

#include "engine/content/Register.h"

namespace engine {

constexpr float kHeldBrightness = 0.88f;

COMPONENT(Button, Control) {
    FIELDS(onClick, onPress, onRelease, sink, darkens, greys);
}

void Button::influence(Look& look) const {
    // Only ever adds grey, so a look already greyed stays so.
    look.isGreyed |= greys && !interactable;
    if (isHeld_ && darkens)
        look.brightness *= kHeldBrightness;
}

void Button::influenceChildren(Look& look) const {
    if (isHeld_)
        look.shift.y -= sink;
}

void Button::onPointerDown(const Press&) {
    isHeld_ = true;
    onPress();
}

void Button::onPointerUp(const Press&) {
    isHeld_ = false;
    onRelease();
}

} // namespace engine
