/*
 * Shows a share as either a link to copy or a picture to save, and reports the outcome once
 * through onShared_. LocalSharing opens the sheet, and the sheet calls back into the Sharing and
 * Notifications services for the clipboard and the toast. Each way out, the back key's Cancel
 * included, ends in close.
 */
#include "platform/desktop/notices/ShareSheet.h"

#include "engine/content/Register.h"
#include "engine/render/Picture.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "platform/Notifications.h"
#include "platform/desktop/BackKey.h"
#include "platform/desktop/Templates.h"

#include <SDL.h>

using namespace engine;
using platform::ShareResult;

namespace desktop {

COMPONENT(ShareSheet, Component) {
    REQUIRED(linkPanel, picturePanel, message, link, picture, copiedNote, savedNote);
    HANDLERS(CopyLink, SavePicture, Cancel);
}

void LocalSharing::share(platform::Share share, OnShared onShared) {
    openTemplate<ShareSheet>("ShareSheet").present(std::move(share), std::move(onShared));
}

void LocalSharing::copyToClipboard(const std::string& text) {
    // SDL's clipboard belongs to its video subsystem, so without a window the text is dropped.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetClipboardText(text.c_str());
}

void ShareSheet::present(platform::Share share, platform::Sharing::OnShared onShared) {
    share_ = std::move(share);
    onShared_ = std::move(onShared);
    service<BackKey>().claim({this, &ShareSheet::Cancel});
    message->setText(share_.text);
    link->setText(share_.link);
    // Exactly one panel is active: a share with a picture shows the picture's, even if it has a
    // link too.
    linkPanel->setActive(share_.picture.empty());
    picturePanel->setActive(!share_.picture.empty());
    if (!share_.picture.empty())
        picture->sprite = Sprite::fromPicture(Picture::decode(readFile(share_.picture)));
}

void ShareSheet::CopyLink() {
    service<platform::Sharing>().copyToClipboard(share_.link);
    service<platform::Notifications>().toast(copiedNote.text());
    close(ShareResult::Shared, "Clipboard");
}

void ShareSheet::SavePicture() {
    // The copy keeps the picture's file name, so another picture of the same name is saved to the
    // same path.
    const Path saved = dataFolder() / "shared" / share_.picture.filename();
    writeFile(saved, readFile(share_.picture));
    service<platform::Notifications>().toast(
        fmt::format("{}\n{}", savedNote.text(), saved.string()));
    close(ShareResult::Shared, "Files");
}

void ShareSheet::close(ShareResult result, const std::string& target) {
    object().destroy();
    // The callback is moved out of the sheet before it is called, so the sheet no longer holds it
    // while it runs.
    std::exchange(onShared_, {})(result, target);
}

} // namespace desktop
