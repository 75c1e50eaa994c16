#pragma once

#include "engine/render/Picture.h"
#include "game/Prelude.h"

/// The toolbox: pictures.
namespace Helper {

engine::Picture CaptureScreenShot();
/// As a PNG in the data folder, named after the local time.
void Save_Screenshot(const engine::Picture& texture, std::string_view postFixName,
                     std::string_view extension);
Asset<Sprite> CreateSpriteOutOfTexture(engine::Picture texture);
engine::Picture MakeTex(int width, int height, Color color);

} // namespace Helper
