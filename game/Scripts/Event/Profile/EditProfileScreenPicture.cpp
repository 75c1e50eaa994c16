#include "engine/render/Picture.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Event/Profile/EditProfileScreen.h"
#include "game/Scripts/Generals/Player.h"
#include "platform/Gallery.h"

using engine::Path, engine::Picture;
using platform::Gallery;

namespace {

constexpr int kPictureSide = 430;

std::optional<Picture> load(const Path& path) try {
    return Picture::decode(engine::readFile(path));
} catch (const engine::Error&) {
    Log::info("Couldn't load texture from the chosen file");
    return std::nullopt;
}

} // namespace

void EditProfileScreen::UploadProfilePic() {
    const platform::Permission permission = service<Gallery>().readPermission();
    Log::info("permission: {}", nameOf(permission));
    if (permission == platform::Permission::Denied)
        openSettingsPopup->setEnabled(true);
    else
        GetImage();
}

void EditProfileScreen::GetImage() {
    Log::info("get image");
    service<Gallery>().pickImage({this, &EditProfileScreen::crop});
}

void EditProfileScreen::crop(const Path& path) {
    const auto onCropped = [this](const Picture& cropped) {
        profileRawdata = cropped.toPng();
        ProfileImage->sprite = Sprite::fromPicture(cropped);
    };
    if (std::optional<Picture> picture = load(path))
        service<Gallery>().cropSquare(std::move(*picture), kPictureSide, {this, onCropped});
}

void EditProfileScreen::DownloadProfileImageAndStore(const std::string& address, Ref<Image> image) {
    if (!address.empty())
        Trevanto::api().DownloadImage(address, image, {});
}

Path EditProfileScreen::localCopy() {
    return engine::dataFolder() / "profileImg.png";
}

void EditProfileScreen::SaveTextureToFile(const Picture& texture, const Path& path) {
    engine::writeFile(path, texture.toPng());
}

void EditProfileScreen::DwonloadOrLoadFromTheLocal(Ref<Image> image) {
    if (std::optional<Picture> picture = load(localCopy()))
        image->sprite = Sprite::fromPicture(std::move(*picture));
    else
        DownloadProfileImageAndStore(Modules::ProfileImage, image);
}
