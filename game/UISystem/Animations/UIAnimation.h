#pragma once

#include "engine/animation/Curve.h"
#include "game/UISystem/Animations/AnimationEvent.h"

namespace UISystem {

/// One way in which the UIAnimator on the same object moves its page's content.
class UIAnimation : public Component {
public:
    UIAnimationType uIAnimationType = UIAnimationType::Show;
    Curve animationCurve;

    bool isAnimationRunning = false;

    void onCreate() override;

    virtual void OnAnimationStarted() { isAnimationRunning = false; }
    virtual void OnAnimationEnded();
    virtual void OnAnimationRunning(float progress);

protected:
    /// Puts the content at that progress; 1 is the end.
    virtual void Apply(float /*progress*/) {}

    Ref<Object> content;
};

} // namespace UISystem
