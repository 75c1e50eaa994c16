/*
 * Captures, saves and makes pictures by way of the engine's renderer, storage and sprites.
 */
#include "game/UISystem/Utilities/HelperPictures.h"

#include "engine/animation/Spline.h"
#include "engine/core/Dates.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Sprite.h"

namespace Helper {

engine::Picture CaptureScreenShot() {
    return service<engine::Renderer>().capture();
}

void Save_Screenshot(const engine::Picture& texture, std::string_view postFixName,
                     std::string_view extension) {
    const std::string time = engine::formatTime(Time::localNow(), "dd-MM-yyyy_HH:mm:ss");
    // The extension is appended as it stands, so it must bring its own dot; the content is PNG
    // whatever it says. Two saves within the same second share a path if their other parts match.
    const engine::Path path =
        engine::dataFolder() / fmt::format("{}_{}{}", time, postFixName, extension);
    engine::writeFile(path, texture.toPng());
    Log::info("{}", path.string());
}

Asset<Sprite> CreateSpriteOutOfTexture(engine::Picture texture) {
    return Sprite::fromPicture(std::move(texture));
}

engine::Picture MakeTex(int width, int height, Color color) {
    constexpr float kFull = 255;
    // Clamped before scaling and then rounded: 1.5 gives 255, and 0.25 gives 64.
    const Vec4 channels = glm::clamp(engine::toVec4(color), 0.f, 1.f);
    return engine::Picture({width, height}, engine::Rgba(glm::round(channels * kFull)));
}

} // namespace Helper
