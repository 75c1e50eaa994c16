#include "engine/ui/Image.h"

#include "engine/content/Register.h"

namespace engine {

COMPONENT(Image, Graphic) {
    FIELDS(sprite, fit, tileOffset, radius, fillFrom, fillAmount, blocksPointer);
}

bool Image::isOpaque() const {
    const bool isSolid = !sprite || (sprite->isOpaque() && fit != ImageFit::Contain);
    return isSolid && color.a >= 1 && gradient.a >= 1 && radius <= 0 && fillAmount >= 1;
}

} // namespace engine
