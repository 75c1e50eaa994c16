/*
 * Moves the element's anchored position from the Animatable hooks. It waits at fromPosition
 * through the delay, slides towards toPosition, and is put at finalPosition at the end.
 */
#include "game/UISystem/Elements/Translate.h"

#include "engine/content/Register.h"

namespace UISystem {

COMPONENT(Translate, Animatable) {
    FIELDS(fromPosition, toPosition, finalPosition);
}

void Translate::OnAnimationStarted() {
    Animatable::OnAnimationStarted();
    object().setAnchoredPosition(fromPosition);
}

void Translate::OnAnimationEnded() {
    Animatable::OnAnimationEnded();
    object().setAnchoredPosition(finalPosition);
}

void Translate::OnAnimationRunning(float progress) {
    Animatable::OnAnimationRunning(progress);
    // Between x = -200 and x = 0, a progress of 0.75 gives x = -50.
    object().setAnchoredPosition(engine::mix(fromPosition, toPosition, progress));
}

} // namespace UISystem
