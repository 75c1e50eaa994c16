/*
 * Declares a z-axis turn with separate running and resting angles.
 */
#pragma once

#include "game/UISystem/Elements/Animatable.h"

namespace UISystem {

/// Turns the element.
class Rotate : public Animatable {
public:
    float targetRotation = 0;
    // The angle held during the delay as well as after the end.
    float finalRotation = 0;

    void OnAnimationStarted() override;
    void OnAnimationEnded() override;
    void OnAnimationRunning(float progress) override;
};

} // namespace UISystem
