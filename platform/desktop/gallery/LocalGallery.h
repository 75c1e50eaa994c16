#pragma once

#include "platform/Gallery.h"

namespace desktop {

/// Offers the PNG and JPEG files of the user's Pictures folder.
class LocalGallery final : public platform::Gallery {
public:
    platform::Permission readPermission() override;
    void pickImage(OnPicked onPicked) override;
    void cropSquare(engine::Picture picture, int side, OnCropped onCropped) override;
};

} // namespace desktop
