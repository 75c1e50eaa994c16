/*
 * Lets the player choose a square of a picture by moving its centre and changing the zoom.
 * Dragging and zooming both end in lookAt, which clamps the centre and places the preview; Confirm
 * cuts the square from the full picture, not from the smaller preview.
 */
#include "platform/desktop/gallery/CropSheet.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace desktop {
namespace {

constexpr float kLongestPreviewSide = 1536;
/// A picture's rows run down, and a page's y runs up.
constexpr Vec2 kFlipY{1, -1};

Picture previewOf(const Picture& picture) {
    // A picture of 3072 by 2000 is halved to 1536 by 1000. Rounding up keeps a very narrow side
    // from becoming 0.
    const float scale = kLongestPreviewSide / float(std::max(picture.width(), picture.height()));
    return scale < 1 ? picture.resized(glm::ceil(Vec2(picture.size()) * scale)) : picture;
}

} // namespace

COMPONENT(CropSheet, Component) {
    REQUIRED(window, preview, zoom);
    HANDLERS(Grab, Drag, Zoom, Confirm, Cancel);
}

void CropSheet::present(Picture picture, int side, platform::Gallery::OnCropped onCropped) {
    picture_ = std::move(picture);
    resultSide_ = side;
    onCropped_ = std::move(onCropped);
    preview->sprite = Sprite::fromPicture(previewOf(picture_));
    lookAt(Vec2(picture_.size()) / 2.f);
}

float CropSheet::chosenSide() const {
    // At zoom 2 a picture of 4000 by 3000 gives a square of 1500.
    return std::max(1.f, float(std::min(picture_.width(), picture_.height())) / zoom->value);
}

float CropSheet::unitsPerPixel() const {
    return window->object().size().x / chosenSide();
}

void CropSheet::lookAt(Vec2 centre) {
    const Vec2 size = picture_.size();
    const Vec2 half(chosenSide() / 2);
    // Keeping the centre half a square from each edge is what keeps the window filled.
    centre_ = glm::clamp(centre, half, size - half);
    preview->object().setSize(size * unitsPerPixel());
    preview->object().setAnchoredPosition((size / 2.f - centre_) * kFlipY * unitsPerPixel());
}

void CropSheet::Grab() {
    pointer_ = window->localPosition();
}

void CropSheet::Drag() {
    const Vec2 last = std::exchange(pointer_, window->localPosition());
    // Dragging the picture to the right brings its left part into the window, so the centre moves
    // against the pointer.
    lookAt(centre_ - (pointer_ - last) * kFlipY / unitsPerPixel());
}

void CropSheet::Confirm() {
    const Picture square = picture_.cropped(centre_ - chosenSide() / 2, Vec2(chosenSide()));
    object().destroy();
    std::exchange(onCropped_, {})(square.resized(Pixels(resultSide_)));
}

void CropSheet::Cancel() {
    object().destroy();
}

} // namespace desktop
