/*
 * Finds the content that an animation moves and turns the calls of a UIAnimator into calls of
 * Apply, which the subclasses override.
 */
#include "game/UISystem/Animations/UIAnimation.h"

#include "engine/content/Register.h"
#include "game/UISystem/BaseUI.h"

namespace UISystem {

COMPONENT(UIAnimation, Component) {
    FIELDS(uIAnimationType, animationCurve);
}

void UIAnimation::onCreate() {
    const Ref<BaseUI> page = object().get<BaseUI>();
    if (!page)
        Log::info("No Base UI on : {}", object().name);
    // Without a page on the object, its first child is the content.
    content = object().child(page ? page->contentIndex() : 0);
}

void UIAnimation::OnAnimationEnded() {
    isAnimationRunning = false;
    // Puts the content at its end even when the animation was cut short.
    Apply(1);
}

void UIAnimation::OnAnimationRunning(float progress) {
    isAnimationRunning = true;
    Apply(progress);
}

} // namespace UISystem
