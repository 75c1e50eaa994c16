#pragma once

#include "game/Prelude.h"

/// Slides a list of elements into their places, each time its page is enabled.
class ComponentAnimation : public Component {
public:
    float AnimationDuration = 0.2f;
    float AnimationDelay = 0.1f;
    float AnimationTime = 3.5f; ///< How many elements set off in a second.
    Ease AnimationTpe = Ease::OutBack;
    std::vector<Ref<Object>> AnimationObjects;
    int XValue = 0; ///< Where the slides start.
    int YValue = 0;
    bool IsX = false;
    bool IsY = false;
    bool IsSequence = false; ///< All set off together.

    /// Does nothing while a slide-in is under way.
    void PlayAnimation();

private:
    void Slide(size_t index);

    bool _isAnimationRunning = false;
};
