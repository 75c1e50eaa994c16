/*
 * Wears away a private copy of a picture's texture and keeps count of the pixels that are gone.
 * cover must come first, as the other steps read the texture it makes. Touch begins a stroke, Rub
 * fills the path since the last point with round dabs, and erase changes the pixels and the count
 * behind erasedShare.
 */
#include "game/Scripts/Shop/ScratchCards/ScratchSurface.h"

#include "engine/content/Register.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Sprite.h"
#include "game/UISystem/AudioManager.h"

using engine::Picture, engine::Pixels;

namespace {

constexpr float kDabsPerRadius = 4;
constexpr float kSoftEdgePixels = 3;
constexpr float kOpaque = 255;

} // namespace

COMPONENT(ScratchSurface, Component) {
    REQUIRED(area, hint, rubber);
    FIELDS(brushRadius);
    HANDLERS(Touch, Rub, Lift);
}

void ScratchSurface::cover(Ref<Image> picture) {
    picture_ = picture;
    whole_ = picture->sprite;
    // The pixels are copied, so rubbing leaves the original sprite whole for onDestroy to put
    // back.
    foil_ = std::make_shared<engine::Texture>(whole_->picture());
    picture->sprite = Sprite::fromTexture(foil_);
}

void ScratchSurface::onDestroy() {
    if (picture_)
        picture_->sprite = whole_;
}

float ScratchSurface::erasedShare() const {
    return float(erasedPixels_) / float(foil_->size().x * foil_->size().y);
}

void ScratchSurface::Touch() {
    hint->setActive(false);
    rubber->setActive(true);
    // Without this the stroke would begin where the pointer was last lifted and rub a line across
    // the foil. Rub then makes a single dab here.
    last_ = pointerInPixels();
    Rub();
}

void ScratchSurface::Rub() {
    const Vec2 now = pointerInPixels();
    // Dabs lie less than a quarter radius apart, so that a fast stroke leaves no gaps. With radius
    // 56, a move of 70 pixels gives 1 + 5 = 6 dabs.
    const int dabs = 1 + int(glm::distance(last_, now) * kDabsPerRadius / brushRadius);
    for (int dab = 1; dab <= dabs; ++dab)
        erase(glm::mix(last_, now, float(dab) / float(dabs)));
    last_ = now;
    rubber->setAnchoredPosition(area->localPosition());
    const bool isInside = object().rect().contains(area->localPosition());
    if (isInside && !AudioManager::Instance()->IsScratchSoundPlaying())
        AudioManager::Instance()->ScratchSoundPlay();
}

Vec2 ScratchSurface::pointerInPixels() const {
    const engine::Rect rect = object().rect();
    const Vec2 share = (area->localPosition() - rect.min) / rect.size();
    // The height is turned over: a pointer a quarter of the way up lands three quarters down the
    // foil.
    return Vec2(share.x, 1 - share.y) * Vec2(foil_->size());
}

void ScratchSurface::erase(Vec2 centre) {
    const Pixels from = glm::max(Pixels(centre - brushRadius), 0);
    // The square around the dab is cut to the foil; a dab wholly outside leaves no size and is
    // skipped.
    const Pixels size = glm::min(Pixels(centre + brushRadius) + 1, foil_->size()) - from;
    if (size.x <= 0 || size.y <= 0)
        return;
    Picture patch = foil_->picture().cropped(from, size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const float beyond = glm::distance(Vec2(from + Pixels(x, y)), centre) - brushRadius;
            // The edge softens over the brush's last 3 pixels: with radius 56, kept is 1 at
            // distance 56, 0.5 at 54.5 and 0 from 53 inwards.
            const float kept = std::clamp(1 + beyond / kSoftEdgePixels, 0.0f, 1.0f);
            std::uint8_t& alpha = patch.at(x, y).a;
            // A pixel counts once, when its alpha first drops to 0, so rubbing the same spot again
            // adds nothing.
            erasedPixels_ += alpha > 0 && kept == 0;
            // Taking the smaller value keeps a soft edge from restoring worn pixels. Rounding up
            // leaves at least 1 where kept is above 0, so no pixel vanishes uncounted.
            alpha = kept == 0 ? 0 : std::min(alpha, std::uint8_t(std::ceil(kept * kOpaque)));
        }
    foil_->update(patch, from);
}
