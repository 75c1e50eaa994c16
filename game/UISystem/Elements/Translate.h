/*
 * Declares a slide between two anchored positions, with a separate resting place.
 */
#pragma once

#include "game/UISystem/Elements/Animatable.h"

namespace UISystem {

/// Slides the element.
class Translate : public Animatable {
public:
    Vec3 fromPosition{0};
    Vec3 toPosition{0};
    // The end jumps here, so a value unlike toPosition shows as a snap.
    Vec3 finalPosition{0};

    void OnAnimationStarted() override;
    void OnAnimationEnded() override;
    void OnAnimationRunning(float progress) override;
};

} // namespace UISystem
