#pragma once

#include "engine/render/Picture.h"
#include "game/Prelude.h"

namespace engine {
class PointerArea;
class Texture;
} // namespace engine

/// Rubs a cover picture away under the pointer. It lies exactly over that picture, gives it a
/// private copy of its sprite to wear away, and hands the whole one back when it is destroyed.
class ScratchSurface final : public Component {
public:
    Ref<engine::PointerArea> area;
    Ref<Object> hint;   ///< Shown until the first touch.
    Ref<Object> rubber; ///< Follows the pointer while it is down.
    float brushRadius = 56;

    void cover(Ref<Image> picture);
    /// From 0, untouched, to 1.
    float erasedShare() const;

    void onDestroy() override;
    void Touch();
    void Rub();
    void Lift() { rubber->setActive(false); }

private:
    Vec2 pointerInPixels() const;
    void erase(Vec2 centre);

    Ref<Image> picture_;
    Asset<Sprite> whole_;
    std::shared_ptr<engine::Texture> foil_;
    Vec2 last_{0};
    int erasedPixels_ = 0;
};
