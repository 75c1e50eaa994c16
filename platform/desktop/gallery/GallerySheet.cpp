/*
 * Fills a grid with thumbnails over several frames, then closes and hands over the file whose tile
 * is clicked. The tiles are added by a routine, so present returns before the grid is complete.
 */
#include "platform/desktop/gallery/GallerySheet.h"

#include "engine/content/Register.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace desktop {
namespace {

constexpr int kThumbnailSide = 192;

Picture thumbnailOf(const Picture& picture) {
    const Pixels square(std::min(picture.width(), picture.height()));
    // A picture of 400 by 300 is cut to its middle 300 by 300, starting at x = 50.
    return picture.cropped((picture.size() - square) / 2, square).resized(Pixels(kThumbnailSide));
}

} // namespace

COMPONENT(GallerySheet, Component) {
    REQUIRED(tileTemplate, tiles, emptyPanel, folderText);
    HANDLERS(Cancel);
}

void GallerySheet::present(const Path& folder, std::vector<Path> files,
                           platform::Gallery::OnPicked onPicked) {
    onPicked_ = std::move(onPicked);
    folderText->setText(folder.string());
    start(addTiles(std::move(files)));
}

void GallerySheet::Cancel() {
    object().destroy();
}

// One a frame, because a photo takes a while to decode.
Routine GallerySheet::addTiles(std::vector<Path> files) {
    for (const Path& file : files) {
        co_await nextFrame();
        addTile(file);
    }
    // Counting tiles rather than files shows the empty panel also when none of the files could be
    // decoded.
    emptyPanel->setActive(tiles->childCount() == 0);
}

// Decoding comes before the tile is made, so an unreadable file leaves no blank tile, and the
// routine goes on with the next.
void GallerySheet::addTile(const Path& file) try {
    const Asset<Sprite> thumbnail =
        Sprite::fromPicture(thumbnailOf(Picture::decode(readFile(file))));
    Object& tile = instantiate(tileTemplate, tiles);
    tile.name = file.filename();
    tile.child(0).get<Image>()->sprite = thumbnail;
    tile.get<Button>()->onClick.listen(this, [this, file] {
        object().destroy();
        std::exchange(onPicked_, {})(file);
    });
} catch (const Error&) {
    Log::info("A file of the gallery is not a readable picture");
}

} // namespace desktop
