#pragma once

#include "game/Prelude.h"

/// Downloads a picture into `image`, showing `placeholder` in its stead meanwhile. With an empty
/// address the image keeps the sprite that it has.
void showPictureAt(const std::string& address, Ref<Image> image, Ref<Object> placeholder);
