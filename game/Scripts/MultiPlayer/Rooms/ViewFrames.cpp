/*
 * Renders a camera to JPEG bytes, and turns such bytes back into a picture that an Image can show.
 * A missing camera, a missing image or unreadable bytes lead to an empty result or to no change.
 */
#include "game/Scripts/MultiPlayer/Rooms/ViewFrames.h"

#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/MultiPlayer/Rooms/NetworkMagnager.h"
#include "platform/Rooms.h"

namespace ViewFrames {

std::string capture(Ref<Camera> camera, engine::Pixels size, int maxPing) {
    if (!Modules::startViewOnline || NetworkMagnager::rooms().roundTrip() > maxPing || !camera)
        return {};
    // The target is made once, at the size of the first call, and stays with the camera for later
    // ones.
    if (!camera->target)
        camera->target = std::make_shared<engine::RenderTarget>(size);
    service<engine::Renderer>().drawTarget(*camera);
    // The target's rows run from the bottom up.
    return camera->target->read().flipped().cropped({0, 0}, size).toJpeg();
}

std::optional<engine::Picture> decode(std::string_view bytes) {
    try {
        return engine::Picture::decode(bytes);
    } catch (const engine::Error& error) {
        Log::warning("A picture from the other player cannot be read: {}", error.what());
        return std::nullopt;
    }
}

void show(Ref<Image> image, const engine::Picture& picture, engine::Pixels size) {
    if (!image)
        return;
    // A width of zero or less asks for the whole picture. A size equal to the picture's needs no
    // crop either: 60 by 80 of a 60 by 80 picture is used as it is.
    const bool isWhole = size.x <= 0 || size == picture.size();
    image->sprite = Sprite::fromPicture(isWhole ? picture : picture.cropped({0, 0}, size));
    image->setEnabled(true);
}

} // namespace ViewFrames
