/*
 * Copies the curve's progress into the image's fill amount; with no start or end pose of its own,
 * the last fill stays.
 */
#include "game/UISystem/Elements/ImageFiller.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"

namespace UISystem {

COMPONENT(ImageFiller, Animatable) {}

void ImageFiller::OnAnimationRunning(float progress) {
    Animatable::OnAnimationRunning(progress);
    object().get<Image>()->fillAmount = progress;
}

} // namespace UISystem
