#pragma once

#include "game/UISystem/Animations/AnimationEvent.h"

namespace UISystem {

class Animatable;
class BaseUI;
class UIAnimation;

/// Shows and hides the page on its object with animations. Its clock gains one fixed step a frame,
/// whatever the time scale, so pages move while the game is paused.
class UIAnimator : public Component {
public:
    float animationTime = 0;
    /// For both directions. Each fires in every step from its time on.
    std::vector<AnimationEvent> animationEvents;

    void onCreate() override;

    void StartShow();
    void StopShow();
    void StartHide();
    void StopHide();

    virtual void RegisterAnimatable(Ref<Animatable> animatable, UIAnimationType type);

private:
    using Animations = std::vector<Ref<UIAnimation>>;
    using Elements = std::vector<Ref<Animatable>>;
    using Step = std::function<void(UIAnimation&)>;

    Routine Play(Animations animations);
    Routine PlayHide();
    /// Takes each animation one step, with the events that are due by `clock` between them.
    void RunStep(const Animations& animations, float clock, const Step& step);
    void ResetContent();

    Ref<BaseUI> baseUI;
    Animations showAnim, hideAnim;
    Elements showAnimatableUI, hideAnimatableUI;
    float maxHideWaitTime = 0;
    std::optional<Task> showRoutine_, hideRoutine_; ///< Set until stopped, even when over.
};

} // namespace UISystem
