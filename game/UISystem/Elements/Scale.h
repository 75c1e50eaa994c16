/*
 * Declares a scaling animation that by default grows the element from nothing to full size.
 */
#pragma once

#include "game/UISystem/Elements/Animatable.h"

namespace UISystem {

/// Scales the element.
class Scale : public Animatable {
public:
    Vec3 fromScale{0};
    Vec3 toScale{1};
    // Replaces the last running scale once the animation ends or is stopped.
    Vec3 finalScale{1};

    void OnAnimationStarted() override;
    void OnAnimationEnded() override;
    void OnAnimationRunning(float progress) override;
};

} // namespace UISystem
