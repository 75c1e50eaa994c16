/*
 * Steps through a list of sprites, one for each running step, whatever the progress.
 */
#include "game/UISystem/Elements/SpriteAnimation.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"

namespace UISystem {

COMPONENT(SpriteAnimation, Animatable) {
    REQUIRED(sprites);
}

void SpriteAnimation::OnAnimationRunning(float progress) {
    Animatable::OnAnimationRunning(progress);
    // Four sprites show as 1, 2, 3, 0. The count is not reset, so a new show carries on; an empty
    // list would divide by zero.
    object().get<Image>()->sprite = sprites[++steps_ % sprites.size()];
}

} // namespace UISystem
