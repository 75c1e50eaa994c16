/*
 * Sets the element's local scale from the Animatable hooks: fromScale through the delay, a mix
 * towards toScale while running, then finalScale.
 */
#include "game/UISystem/Elements/Scale.h"

#include "engine/content/Register.h"

namespace UISystem {

COMPONENT(Scale, Animatable) {
    FIELDS(fromScale, toScale, finalScale);
}

void Scale::OnAnimationStarted() {
    Animatable::OnAnimationStarted();
    object().setLocalScale(fromScale);
}

void Scale::OnAnimationEnded() {
    Animatable::OnAnimationEnded();
    object().setLocalScale(finalScale);
}

void Scale::OnAnimationRunning(float progress) {
    Animatable::OnAnimationRunning(progress);
    // From 0.5 to 1.5, a progress of 0.25 gives 0.75.
    object().setLocalScale(engine::mix(fromScale, toScale, progress));
}

} // namespace UISystem
