#pragma once

#include "game/Prelude.h"

/// Downloads a picture into `image`, showing `placeholder`, if any, in its stead meanwhile. With an
/// empty address the image shows the sprite that it had before its first picture. Only the last
/// address asked for reaches the image, however the downloads finish.
void showPictureAt(const std::string& address, Ref<Image> image, Ref<Object> placeholder);
