/*
 * Decides whether an image fully hides what is behind it, and paints its shadow before the picture
 * so that the picture lies on top.
 */
#include "engine/ui/Image.h"

#include "engine/content/Register.h"
#include "engine/ui/paint/ImagePainter.h"

namespace engine {

COMPONENT(Image, Graphic) {
    FIELDS(sprite, fit, tileOffset, radius, fillFrom, fillAmount, blocksPointer);
}

bool Image::isOpaque() const {
    // Contain can leave bare strips beside even an opaque sprite.
    const bool isSolid = !sprite || (sprite->isOpaque() && fit != ImageFit::Contain);
    return isSolid && shadow == Vec2(0) && color.a >= 1 && gradient.a >= 1 && radius <= 0 &&
           fillAmount >= 1;
}

void Image::paint(Painter& painter) {
    // The shadow takes on the image's alpha, so both fade together.
    if (shadow != Vec2(0))
        ImagePainter(*this, painter, shadow).paint(shadowColor * Color().withAlpha(color.a), {});
    ImagePainter(*this, painter, Vec2(0)).paint(color, gradient);
}

} // namespace engine
