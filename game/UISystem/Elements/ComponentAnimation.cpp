/*
 * Slides each listed element from an offset position to the place it had when play began. One flag
 * covers the whole group: PlayAnimation sets it and the last element's tween clears it.
 */
#include "game/UISystem/Elements/ComponentAnimation.h"

#include "engine/animation/Tween.h"
#include "engine/content/Register.h"

COMPONENT(ComponentAnimation, Component) {
    FIELDS(AnimationDuration, AnimationDelay, AnimationTime, AnimationTpe, AnimationObjects, XValue,
           YValue, IsX, IsY, IsSequence);
    HANDLERS(PlayAnimation);
}

void ComponentAnimation::PlayAnimation() {
    // A second play during a slide would read half-way positions as the elements' homes.
    if (std::exchange(_isAnimationRunning, true) || (!IsX && !IsY))
        return;
    for (size_t i = 0; i < AnimationObjects.size(); ++i)
        Slide(i);
}

void ComponentAnimation::Slide(size_t index) {
    const Ref<Object> element = AnimationObjects[index];
    const Vec3 home = element->localPosition();
    // An axis that is switched off keeps its home value, so the slide runs along the other one.
    const Vec3 away(IsX ? float(XValue) : home.x, IsY ? float(YValue) : home.y, home.z);
    // With the default values the third element (index 2) waits 2 / 3.5 + 0.1, about 0.67 seconds.
    const Tween slide = Tween::moveLocal(this, element, home, AnimationDuration)
                            .from(away)
                            .ease(AnimationTpe)
                            .delay(IsSequence ? 0 : float(index) / AnimationTime + AnimationDelay);
    // Delays never shrink along the list and durations are equal, so the last element's end stands
    // for the group's.
    if (index + 1 == AnimationObjects.size())
        slide.onComplete([this] { _isAnimationRunning = false; });
}
