/*
 * Turns the element about its z axis from the Animatable hooks. It rests at finalRotation before
 * and after the run.
 */
#include "game/UISystem/Elements/Rotate.h"

#include "engine/content/Register.h"

namespace UISystem {

COMPONENT(Rotate, Animatable) {
    FIELDS(targetRotation, finalRotation);
}

void Rotate::OnAnimationStarted() {
    Animatable::OnAnimationStarted();
    object().setLocalAngles({0, 0, finalRotation});
}

void Rotate::OnAnimationEnded() {
    Animatable::OnAnimationEnded();
    object().setLocalAngles({0, 0, finalRotation});
}

void Rotate::OnAnimationRunning(float progress) {
    Animatable::OnAnimationRunning(progress);
    // The turn is measured from zero: a target of 180 at progress 0.25 gives 45.
    object().setLocalAngles({0, 0, targetRotation * progress});
}

} // namespace UISystem
