/*
 * Finds the newest pictures in the user's folder and opens the sheets that pick from them or crop
 * one. The folder is looked up and read anew for each request, so changes to it show the next
 * time.
 */
#include "platform/desktop/gallery/LocalGallery.h"

#include "engine/core/Strings.h"
#include "platform/desktop/Templates.h"
#include "platform/desktop/gallery/CropSheet.h"
#include "platform/desktop/gallery/GallerySheet.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;
namespace fs = std::filesystem;

namespace desktop {
namespace {

constexpr size_t kMostPictures = 90;

Path picturesFolder() {
    // The environment's own choice wins; without it or HOME the folder is /Pictures.
    if (const char* chosen = std::getenv("XDG_PICTURES_DIR"))
        return chosen;
    const char* home = std::getenv("HOME");
    return Path(home ? home : "/") / "Pictures";
}

bool isPicture(const fs::directory_entry& entry) {
    // Lower case lets .JPG pass as well as .jpg. A directory with such a name is turned away by
    // the check for a regular file.
    const std::string ending = toLower(entry.path().extension().string());
    std::error_code error;
    return (ending == ".png" || ending == ".jpg" || ending == ".jpeg") &&
           entry.is_regular_file(error);
}

std::vector<Path> newestPictures(const Path& folder) {
    std::vector<std::pair<fs::file_time_type, Path>> found;
    std::error_code error;
    // A folder that cannot be opened gives an empty range, and so an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (isPicture(entry))
            found.emplace_back(entry.last_write_time(error), entry.path());
    // Newest first; files of equal time are ordered by path, descending. Sorting before the cut
    // means that of 200 pictures the 90 newest remain.
    std::ranges::sort(found, std::greater());
    std::vector<Path> paths;
    for (size_t i = 0; i < std::min(found.size(), kMostPictures); ++i)
        paths.push_back(found[i].second);
    return paths;
}

} // namespace

platform::Permission LocalGallery::readPermission() {
    std::error_code error;
    const fs::directory_iterator attempt(picturesFolder(), error);
    // Only a refusal counts as denied. A missing folder is granted, and the sheet then shows its
    // empty panel.
    return error == std::errc::permission_denied ? platform::Permission::Denied
                                                 : platform::Permission::Granted;
}

void LocalGallery::pickImage(OnPicked onPicked) {
    const Path folder = picturesFolder();
    openTemplate<GallerySheet>("GallerySheet")
        .present(folder, newestPictures(folder), std::move(onPicked));
}

void LocalGallery::cropSquare(Picture picture, int side, OnCropped onCropped) {
    openTemplate<CropSheet>("CropSheet").present(std::move(picture), side, std::move(onCropped));
}

} // namespace desktop
