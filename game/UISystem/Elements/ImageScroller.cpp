/*
 * Scrolls a tiled image by adding to its offset in each running step, whatever the progress.
 */
#include "game/UISystem/Elements/ImageScroller.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"

namespace UISystem {

COMPONENT(ImageScroller, Animatable) {
    FIELDS(speed);
}

void ImageScroller::OnAnimationRunning(float progress) {
    Animatable::OnAnimationRunning(progress);
    object().get<Image>()->tileOffset += speed * Time::kStep;
}

// The offset is cleared here and not at each start, so a later show scrolls on from where the last
// one stopped.
void ImageScroller::onCreate() {
    Animatable::onCreate();
    object().get<Image>()->tileOffset = Vec2(0);
}

} // namespace UISystem
