/*
 * Plays a page's show and hide animations, along with timed events and the elements that have
 * registered. Each UIAnimation on the object goes into the show or the hide list, and Play takes
 * one list from start to end. A show enables the page before anything moves. A hide disables it
 * after its animations or, if it has none, after the time of the longest registered hide element.
 */
#include "game/UISystem/Animations/UIAnimator.h"

#include "engine/content/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UISystem/Animations/UIAnimation.h"
#include "game/UISystem/BaseUI.h"
#include "game/UISystem/Elements/Animatable.h"
#include "game/UISystem/Utilities/HelperRoutines.h"

namespace UISystem {
namespace {

/// An animation that is cut short fires the events up to this time.
constexpr float kStopClock = 1;

void forEachLiving(const std::vector<Ref<Animatable>>& elements, void (Animatable::*action)()) {
    // Walks a copy, so that an action that registers another element does not disturb the loop.
    // Elements that are gone are skipped.
    for (const Ref<Animatable>& element : std::vector(elements))
        if (element)
            ((*element).*action)();
}

} // namespace

COMPONENT(UIAnimator, Component) {
    FIELDS(animationTime, animationEvents);
}

void UIAnimator::onCreate() {
    baseUI = object().get<BaseUI>();
    for (Component& component : object().components())
        if (auto* animation = dynamic_cast<UIAnimation*>(&component))
            (animation->uIAnimationType == UIAnimationType::Show ? showAnim : hideAnim)
                .emplace_back(animation);
}

void UIAnimator::StartShow() {
    // A show or hide still in progress would go on moving the same content.
    stopRoutines();
    baseUI->Enable();
    if (showAnim.empty())
        ResetContent();
    else
        showRoutine_ = start(Play(showAnim));
    forEachLiving(showAnimatableUI, &Animatable::StartAnimate);
}

void UIAnimator::StopShow() {
    // The exchange empties the member, so a second stop without a new show in between skips the
    // end step.
    if (const auto routine = std::exchange(showRoutine_, {})) {
        stop(*routine);
        RunStep(showAnim, kStopClock, &UIAnimation::OnAnimationEnded);
    }
    forEachLiving(showAnimatableUI, &Animatable::StopAnimate);
}

void UIAnimator::StartHide() {
    if (hideAnim.empty()) {
        Helper::Execute(this, [this] { baseUI->Disable(); }, maxHideWaitTime);
    } else {
        // The first hide has no earlier routine, so an empty Task takes its place.
        stop(hideRoutine_.value_or(Task()));
        hideRoutine_ = start(PlayHide());
    }
    forEachLiving(hideAnimatableUI, &Animatable::StartAnimate);
}

void UIAnimator::StopHide() {
    if (const auto routine = std::exchange(hideRoutine_, {})) {
        stop(*routine);
        // BaseUI::Show calls StopHide before StartShow, whose Enable then turns the page on again.
        baseUI->Disable();
        RunStep(hideAnim, kStopClock, &UIAnimation::OnAnimationEnded);
    }
    forEachLiving(hideAnimatableUI, &Animatable::StopAnimate);
}

void UIAnimator::RegisterAnimatable(Ref<Animatable> animatable, UIAnimationType type) {
    const bool hides = type == UIAnimationType::Hide;
    Elements& elements = hides ? hideAnimatableUI : showAnimatableUI;
    std::erase_if(elements, [](const Ref<Animatable>& each) { return !each; });
    elements.push_back(animatable);
    // Only a hide has to wait for its elements before the page goes. A duration of 0.3 with a
    // delay of 0.1 raises a wait of 0.2 to 0.4, and the wait is not lowered when an element goes.
    if (hides)
        maxHideWaitTime = std::max(maxHideWaitTime, animatable->duration + animatable->delay);
}

Routine UIAnimator::Play(Animations animations) {
    RunStep(animations, 0, &UIAnimation::OnAnimationStarted);
    float elapsed = 0;
    // The clock is computed from the step count, so rounding errors do not pile up, and the
    // tolerance keeps them from costing the last step. If a step were 0.02, a time of 0.1 would
    // give six passes, at 0, 0.02 and so on up to 0.1.
    for (int steps = 1; elapsed <= animationTime + Time::kTolerance; ++steps) {
        // A time of 0 gives a single pass at the end of the curve, without a division by zero.
        const float fraction = animationTime > 0 ? elapsed / animationTime : 1;
        RunStep(animations, elapsed, [fraction](UIAnimation& animation) {
            animation.OnAnimationRunning(animation.animationCurve.evaluate(fraction));
        });
        elapsed = float(steps) * Time::kStep;
        co_await nextFrame();
    }
    RunStep(animations, elapsed, &UIAnimation::OnAnimationEnded);
}

Routine UIAnimator::PlayHide() {
    co_await Play(hideAnim);
    baseUI->Disable();
}

void UIAnimator::RunStep(const Animations& animations, float clock, const Step& step) {
    // Counts down over the longer list, so that animation i moves just before event i fires. With
    // one animation and three events, events 2 and 1 come first, then animation 0 and event 0.
    for (size_t i = std::max(animations.size(), animationEvents.size()); i-- > 0;) {
        if (i < animations.size())
            step(*animations[i]);
        if (i < animationEvents.size() && animationEvents[i].time <= clock)
            animationEvents[i].Event();
    }
}

// For a page without show animations, where nothing else would undo the scale, turn or alpha that
// a hide left behind.
void UIAnimator::ResetContent() {
    baseUI->content->setLocalScale(1);
    baseUI->content->setLocalRotation(engine::kNoRotation);
    baseUI->canvasGroup->alpha = 1;
    baseUI->canvasGroup->interactable = true;
}

} // namespace UISystem
