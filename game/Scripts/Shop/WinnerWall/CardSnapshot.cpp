/*
 * Makes a picture of a winner's card and passes it to the share sheet. The screen is darkened and
 * a copy is laid exactly over the card; a routine then moves the copy to the centre, captures the
 * screen, flashes, and clears everything away before sharing. The card in the list is not changed.
 */
#include "game/Scripts/Shop/WinnerWall/CardSnapshot.h"

#include "engine/animation/Tween.h"
#include "engine/content/Register.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Shop/WinnerWall/WinnerWallPrefeb.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/HelperPictures.h"
#include "platform/Sharing.h"

namespace {

constexpr float kDarkness = 0.85f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kMoveSeconds = 0.4f;

/// Empty when the file cannot be written.
std::optional<engine::Path> saveScreenshot() try {
    // The name is the same each time, so pictures do not pile up in the cache folder.
    engine::Path file = engine::cacheFolder() / "Trevanto_Winner_Information.png";
    engine::writeFile(file, Helper::CaptureScreenShot().toPng());
    return file;
} catch (const engine::Error& error) {
    Log::error("Capture failed: {}", error.what());
    return std::nullopt;
}

void logResult(platform::ShareResult result, const std::string& app) {
    Log::info("Share result: {}, selected app: {}", nameOf(result), app);
}

} // namespace

COMPONENT(CardSnapshot, Component) {
    REQUIRED(overlay, whiteOverlay, caption);
}

void CardSnapshot::share(WinnerWallPrefeb& card) {
    overlay->object().setActive(true);
    Tween::fade(this, overlay, kDarkness, kFadeSeconds).from(0);
    Tween::scale(this, caption, 1, kFadeSeconds).from(0).ease(Ease::OutBack);
    WinnerWallPrefeb& copy = instantiate(Ref(&card), overlay->object());
    copy.shareBtn->object().setActive(false);
    // The copy has another parent than the card, so it is given the card's size outright and is
    // placed by world coordinates.
    copy.object().setAnchoring({.extra = card.object().size()});
    copy.object().setPosition(card.object().toWorld({card.object().rect().center(), 0}));
    start(TakeScreenShotAndShare(copy.object()));
}

Routine CardSnapshot::TakeScreenShotAndShare(Ref<Object> copy) {
    Tween::moveAnchored(this, copy, Vec2(0), kMoveSeconds).ease(Ease::OutBack);
    co_await waitSeconds(kMoveSeconds);
    // The capture needs a frame that has been drawn with the card at its final place.
    co_await endOfFrame();
    const std::optional<engine::Path> file = saveScreenshot();
    // Only after the capture, or the picture would be white.
    flash();
    co_await waitSeconds(kFadeSeconds);
    for (const Ref<Object>& shown : {copy, caption})
        Tween::scale(this, shown, 0, kFadeSeconds).ease(Ease::InBack);
    Tween::fade(this, overlay, 0, kMoveSeconds).ease(Ease::InBack);
    co_await waitSeconds(kMoveSeconds);
    overlay->object().setActive(false);
    copy->destroy();
    // If saving failed, the animation still runs to its end and only the share sheet is left out.
    if (file)
        service<platform::Sharing>().share({.picture = *file}, {this, logResult});
}

void CardSnapshot::flash() {
    whiteOverlay->object().setActive(true);
    AudioManager::Instance()->TookSS();
    Tween::fade(this, whiteOverlay, 0, kFadeSeconds).from(1).ease(Ease::Linear).onComplete([this] {
        // Once faded, the white layer is switched off, so it does not stay over the screen unseen.
        whiteOverlay->object().setActive(false);
    });
}
