/*
 * Keeps a button's on state and, through setOn(), the rest of its group in step with it. A press
 * goes through setOn() too, while animate() follows the state by itself.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/Register.h"

namespace engine {

constexpr float kGlideSeconds = 0.1f;

COMPONENT(Toggle, Button) {
    FIELDS(isOn, onChange, group, whenOn, whenOff, knob);
    HANDLERS(setOn);
}

void Toggle::setOn(bool on) {
    // An unchanged state ends here, without events.
    if (std::exchange(isOn, on) == on)
        return;
    // The others report their change before this one does.
    if (on && group)
        switchOthersOff();
    prepare();
    onChange(on);
}

void Toggle::onPointerClick() {
    setOn(group || !isOn);
    onClick();
}

void Toggle::prepare() {
    if (whenOn)
        whenOn->setActive(isOn);
    if (whenOff)
        whenOff->setActive(!isOn);
}

void Toggle::animate(float seconds) {
    if (!knob)
        return;
    const float goal = isOn ? 1.0f : 0.0f;
    // The first frame jumps to the goal; later frames of 0.02 seconds move a fifth of the way.
    knobShare_ = knobShare_ < 0 ? goal : moveTowards(knobShare_, goal, seconds / kGlideSeconds);
    Anchoring anchoring = knob->anchoring();
    anchoring.min.x = anchoring.max.x = knobShare_;
    knob->setAnchoring(anchoring);
}

void Toggle::switchOthersOff() {
    for (const Ref<Toggle>& other : group->getAllBelow<Toggle>())
        if (other.get() != this && other->group == group)
            other->setOn(false);
}

} // namespace engine
