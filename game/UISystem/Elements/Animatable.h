#pragma once

#include "engine/animation/Curve.h"
#include "game/UISystem/Animations/AnimationEvent.h"

namespace UISystem {

/// An animation of one element of a page, which the nearest UIAnimator above starts at each show or
/// hide. Its delays pass in real time, and its duration in game time.
class Animatable : public Component {
public:
    bool shouldAnimateWhenScreenIsShowed = true;
    UIAnimationType animationType = UIAnimationType::Show;
    AnimationCycleType cycleType = AnimationCycleType::Once;
    Curve curve;
    float cycleDelay = 0;
    float delay = 0;
    float duration = 0.4f;
    std::vector<AnimationEvent> animationEvents; ///< Each fires once a cycle.

    bool isAnimationRunning = false;

    void onCreate() override;

    void StartAnimate();
    /// Puts the element in its end pose, if it was ever started.
    void StopAnimate();

    virtual void OnAnimationStarted();
    virtual void OnAnimationEnded() { isAnimationRunning = false; }
    virtual void OnAnimationRunning(float /*progress*/) { isAnimationRunning = true; }

private:
    Routine Animate();
    void FireDueEvents(float elapsed);
    void ForgetEvents();

    std::optional<Task> routine_;
};

} // namespace UISystem
