/*
 * Drives the alpha of the element's Image from the Animatable hooks: fromAlpha at the start, a mix
 * towards toAlpha while running, and finalAlpha at the end. The object must carry an Image.
 */
#include "game/UISystem/Elements/Fade.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "game/UISystem/Utilities/HelperColors.h"

namespace UISystem {

COMPONENT(Fade, Animatable) {
    FIELDS(fromAlpha, toAlpha, finalAlpha);
}

void Fade::OnAnimationStarted() {
    Animatable::OnAnimationStarted();
    SetAlpha(fromAlpha);
}

void Fade::OnAnimationEnded() {
    Animatable::OnAnimationEnded();
    SetAlpha(finalAlpha);
}

void Fade::OnAnimationRunning(float progress) {
    Animatable::OnAnimationRunning(progress);
    // From 0.2 to 1, a progress of 0.5 gives 0.6.
    SetAlpha(engine::mix(fromAlpha, toAlpha, progress));
}

void Fade::SetAlpha(float alpha) {
    Image& image = *object().get<Image>();
    image.color = Helper::WithAlpha(image.color, alpha);
}

} // namespace UISystem
