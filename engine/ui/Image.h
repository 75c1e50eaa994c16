#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// How a sprite without a border meets the rectangle. One with a border is always sliced.
ENUM(ImageFit, Stretch, Contain, Cover, Tile)
/// Where a partly filled image starts. The round ones start at twelve o'clock.
ENUM(ImageFill, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

/// A sprite, tinted by the colour; without a sprite, a plain box of the colour.
class Image : public Graphic {
public:
    Asset<Sprite> sprite;
    ImageFit fit = ImageFit::Stretch;
    Vec2 tileOffset{0}; ///< In tiles.
    float radius = 0;   ///< Rounds the corners; half the size or more makes a pill or a disc.
    ImageFill fillFrom = ImageFill::Left;
    float fillAmount = 1;
    bool blocksPointer = true;

    bool catchesPointer() const override { return blocksPointer; }
    bool isOpaque() const override;
    void paint(Painter& painter) override;
};

} // namespace engine
