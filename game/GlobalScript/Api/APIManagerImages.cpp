/*
 * Fetches pictures by URL and hands them on as sprites. A reply's bytes go from the HTTP callback
 * to a decoding run aside, and the sprite comes back through a shared record. CachedImage keeps
 * finished sprites in textureDict and the callbacks still waiting in awaited_, both by URL;
 * DownloadImage goes through it, while FetchImage neither reads nor fills that cache. A failure
 * travels as a null sprite and ends there: the caller's callback is not run, so a placeholder
 * stays up.
 */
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

/// On a thread of its own: the picture comes ready to upload.
Asset<Sprite> decode(const std::string& bytes) try {
    return Sprite::fromPicture(engine::Picture::decode(bytes));
} catch (const engine::Error&) {
    return nullptr;
}

} // namespace

void APIManager::DownloadImage(const std::string& url, Ref<Image> image, Ref<Object> placeholder) {
    CachedImage(url, {this, [=](const Asset<Sprite>& picture) {
                          // Tested when the picture arrives, as the image may have gone since it
                          // was asked for.
                          if (image)
                              showPicture(picture, *image, placeholder);
                      }});
}

void APIManager::CachedImage(const std::string& url,
                             const Callback<const Asset<Sprite>&>& onPicture) {
    // A hit calls back before CachedImage returns, so a caller must be ready for its callback at
    // once.
    if (const auto cached = textureDict.find(url); cached != textureDict.end())
        return onPicture(cached->second);
    // A screenful of rows may show one picture: it is fetched once for all of them.
    std::vector<Callback<const Asset<Sprite>&>>& waiting = awaited_[url];
    waiting.push_back(onPicture);
    // Of three requests for one URL, the first brings the list to 1 and fetches; the others bring
    // it to 2 and 3 and just wait.
    if (waiting.size() > 1)
        return;
    fetchPicture(url, [this, url](const Asset<Sprite>& picture) {
        // The list is taken out before the null test, so a failed URL leaves no entry behind and
        // the next request for it fetches afresh.
        const auto callbacks = std::move(awaited_[url]);
        awaited_.erase(url);
        if (!picture)
            return;
        // Stored before the callbacks run, so one that asks for the same URL again hits the cache.
        textureDict[url] = picture;
        for (const auto& callback : callbacks)
            callback(picture);
    });
}

void APIManager::FetchImage(const std::string& url,
                            const Callback<const Asset<Sprite>&>& onPicture) {
    fetchPicture(url, [onPicture](const Asset<Sprite>& picture) {
        if (picture)
            onPicture(picture);
    });
}

void APIManager::fetchPicture(const std::string& url, const OnPicture& then) {
    const auto onReply = [this, then](engine::HttpResponse& response) {
        if (!response.ok()) {
            Log::error("Error downloading image: {}", response.error);
            return then(nullptr);
        }
        // Decoding a large picture would hold up the frame.
        struct Decoding {
            std::string bytes;
            Asset<Sprite> picture;
        };
        const auto decoding =
            std::make_shared<Decoding>(Decoding{std::move(response.body), nullptr});
        const auto onDecoded = [decoding, then] {
            if (!decoding->picture)
                Log::error("Failed to create texture or image is destroyed");
            then(decoding->picture);
        };
        engine::network().runAside([decoding] { decoding->picture = decode(decoding->bytes); },
                                   {this, onDecoded});
    };
    engine::network().send({url}, {this, onReply});
}

} // namespace Trevanto
