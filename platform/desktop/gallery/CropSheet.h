#pragma once

#include "platform/Gallery.h"

namespace engine {
class Image;
class PointerArea;
class Slider;
} // namespace engine

namespace desktop {

/// Stands in for a phone's cropper: the picture is dragged and zoomed behind a square window,
/// which it always fills.
class CropSheet final : public engine::Component {
public:
    engine::Ref<engine::PointerArea> window;
    engine::Ref<engine::Image> preview;
    engine::Ref<engine::Slider> zoom;

    void present(engine::Picture picture, int side, platform::Gallery::OnCropped onCropped);

    void Grab();
    void Drag();
    void Zoom() { lookAt(centre_); }
    void Confirm();
    void Cancel();

private:
    /// Of the chosen square, in the picture's pixels.
    float chosenSide() const;
    float unitsPerPixel() const;
    void lookAt(engine::Vec2 centre);

    engine::Picture picture_;
    engine::Vec2 centre_{0}; ///< In the picture's pixels, from its upper left.
    engine::Vec2 pointer_{0};
    int resultSide_ = 0;
    platform::Gallery::OnCropped onCropped_;
};

} // namespace desktop
