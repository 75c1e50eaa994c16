#include "engine/render/Picture.h"
#include "engine/scene/Network.h"
#include "engine/ui/Image.h"
#include "game/GlobalScript/Api/APIManager.h"

namespace Trevanto {
namespace {

void showPicture(Asset<Sprite> picture, Image& image, Ref<Object> placeholder) {
    image.sprite = std::move(picture);
    if (placeholder)
        placeholder->setActive(false);
    image.object().setActive(true);
}

Asset<Sprite> decode(const std::string& bytes) try {
    return Sprite::fromPicture(engine::Picture::decode(bytes));
} catch (const engine::Error&) {
    return nullptr;
}

} // namespace

void APIManager::DownloadImage(const std::string& url, Ref<Image> image, Ref<Object> placeholder) {
    CachedImage(url, {this, [=](const Asset<Sprite>& picture) {
                          if (image)
                              showPicture(picture, *image, placeholder);
                      }});
}

void APIManager::CachedImage(const std::string& url,
                             const Callback<const Asset<Sprite>&>& onPicture) {
    if (const auto cached = textureDict.find(url); cached != textureDict.end())
        return onPicture(cached->second);
    FetchImage(url, {this, [=, this](const Asset<Sprite>& picture) {
                         textureDict[url] = picture;
                         onPicture(picture);
                     }});
}

void APIManager::FetchImage(const std::string& url,
                            const Callback<const Asset<Sprite>&>& onPicture) {
    const auto onReply = [onPicture](const engine::HttpResponse& response) {
        if (!response.ok())
            return Log::error("Error downloading image: {}", response.error);
        const Asset<Sprite> picture = decode(response.body);
        if (!picture)
            return Log::error("Failed to create texture or image is destroyed");
        onPicture(picture);
    };
    engine::network().send({url}, {this, onReply});
}

} // namespace Trevanto
