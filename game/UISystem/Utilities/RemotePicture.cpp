#include "game/UISystem/Utilities/RemotePicture.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "game/GlobalScript/Api/APIManager.h"

/// What an image that is shown one picture after another is waiting for, so that a slow
/// download never covers a later one, and the sprite that it shows without one.
// NOLINTNEXTLINE(misc-use-internal-linkage): components are registered by name, outside.
class AwaitedPicture final : public Component {
public:
    std::string address;
    Asset<Sprite> plain;
};

COMPONENT(AwaitedPicture, Component) {}

namespace {

AwaitedPicture& awaitedOn(Image& image) {
    if (const Ref<AwaitedPicture> awaited = image.object().get<AwaitedPicture>())
        return *awaited;
    auto& awaited = image.object().add<AwaitedPicture>();
    awaited.plain = image.sprite;
    return awaited;
}

} // namespace

void showPictureAt(const std::string& address, Ref<Image> image, Ref<Object> placeholder) {
    AwaitedPicture& awaited = awaitedOn(*image);
    awaited.address = address;
    image->sprite = awaited.plain;
    image->object().setActive(address.empty() || !placeholder);
    if (placeholder)
        placeholder->setActive(!address.empty());
    if (address.empty())
        return;
    const Ref<AwaitedPicture> waiting = &awaited;
    Trevanto::api().CachedImage(address, {&awaited, [=](const Asset<Sprite>& picture) {
                                              if (!image || waiting->address != address)
                                                  return;
                                              image->sprite = picture;
                                              if (placeholder)
                                                  placeholder->setActive(false);
                                              image->object().setActive(true);
                                          }});
}
