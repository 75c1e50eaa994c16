/*
 * Runs the timeline that the element animations share. On creation an element registers with a
 * UIAnimator above it; StartAnimate then runs Animate as a routine, which calls the started,
 * running and ended hooks that subclasses override to pose the element. Overrides call the base
 * hooks, which keep isAnimationRunning and the event flags right.
 */
#include "game/UISystem/Elements/Animatable.h"

#include "engine/content/Register.h"
#include "game/UISystem/Animations/UIAnimator.h"

namespace UISystem {

COMPONENT(Animatable, Component) {
    FIELDS(shouldAnimateWhenScreenIsShowed, animationType, cycleType, curve, cycleDelay, delay,
           duration, animationEvents);
}

void Animatable::onCreate() {
    const Ref<Object> parent = object().parent();
    if (!shouldAnimateWhenScreenIsShowed || !parent)
        return;
    if (const Ref<UIAnimator> animator = parent->getAbove<UIAnimator>())
        animator->RegisterAnimatable(this, animationType);
}

void Animatable::StartAnimate() {
    if (!object().isActiveInScene())
        return;
    // The old run is cut off without its ended hook, since the new one sets the start pose anyway.
    stop(routine_.value_or(Task()));
    routine_ = start(Animate());
}

void Animatable::StopAnimate() {
    if (!routine_)
        return;
    // A routine that has finished keeps its task, so stopping it again just repeats the end pose.
    stop(*routine_);
    OnAnimationEnded();
}

void Animatable::OnAnimationStarted() {
    isAnimationRunning = false;
    ForgetEvents();
}

Routine Animatable::Animate() {
    float elapsed = 0;
    OnAnimationStarted();
    // Events due at time 0 fire here, before the first delay.
    FireDueEvents(elapsed);
    co_await waitRealSeconds(delay);
    FireDueEvents(elapsed);
    while (elapsed <= duration) {
        // With a duration of 0.4, an elapsed 0.1 gives the curve 0.25. A zero duration goes
        // straight to 1 and avoids dividing by zero.
        OnAnimationRunning(curve.evaluate(duration > 0 ? elapsed / duration : 1));
        elapsed += Time::delta();
        // A continuous animation starts over here, so it never reaches the ended hook by itself;
        // StopAnimate gives it its end pose.
        if (cycleType == AnimationCycleType::Continuous && elapsed > duration) {
            elapsed = 0;
            ForgetEvents();
            co_await waitRealSeconds(cycleDelay);
        }
        co_await nextFrame();
        FireDueEvents(elapsed);
    }
    OnAnimationEnded();
}

void Animatable::FireDueEvents(float elapsed) {
    for (size_t i = animationEvents.size(); i-- > 0;) {
        AnimationEvent& each = animationEvents[i];
        // The flag is set before the call, so an event cannot fire twice in a cycle. Of several
        // due at once, the last in the list fires first.
        if (each.time <= elapsed && !std::exchange(each.isCalled, true))
            each.Event();
    }
}

void Animatable::ForgetEvents() {
    for (AnimationEvent& each : animationEvents)
        each.isCalled = false;
}

} // namespace UISystem
