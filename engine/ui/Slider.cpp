/*
 * Turns presses along the track into a value, and the value into the look. setValue() limits it
 * and tells listeners only of a change, while prepare() passes share() to the fill and the knob
 * when it differs from the last one shown.
 */
#include "engine/ui/Slider.h"

#include "engine/content/Register.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"

namespace engine {

COMPONENT(Slider, Control) {
    FIELDS(value, minValue, maxValue, wholeNumbers, readOnly, onChange, fill, knob);
    HANDLERS(setValue);
}

void Slider::setValue(float wanted) {
    // If minValue exceeds maxValue this gives minValue, where std::clamp would be undefined.
    wanted = std::max(minValue, std::min(wanted, maxValue));
    if (wholeNumbers)
        wanted = float(roundToInt(wanted));
    if (std::exchange(value, wanted) != wanted)
        onChange(wanted);
}

float Slider::share() const {
    const float range = maxValue - minValue;
    // An empty range gives 0 instead of dividing by it.
    return range > 0 ? std::clamp((value - minValue) / range, 0.0f, 1.0f) : 0;
}

void Slider::onPointerMove(const Press& press) {
    const Rect track = canvasBounds(knob ? *knob->parent() : object());
    if (track.size().x > 0)
        setValue(mix(minValue, maxValue, (press.position.x - track.min.x) / track.size().x));
}

void Slider::influence(Look& look) const {
    look.isGreyed |= !interactable && !readOnly;
}

void Slider::prepare() {
    // Only on a change, so that code may drive the fill of a bar directly.
    if (std::exchange(shownShare_, share()) == share())
        return;
    if (fill)
        fill->fillAmount = share();
    if (knob) {
        Anchoring anchoring = knob->anchoring();
        // Both anchors meet at one point, so the knob moves without stretching.
        anchoring.min.x = anchoring.max.x = share();
        knob->setAnchoring(anchoring);
    }
}

} // namespace engine
