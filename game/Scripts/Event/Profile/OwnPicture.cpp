#include "game/Scripts/Event/Profile/OwnPicture.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Generals/Player.h"

COMPONENT(OwnPicture, Component) {
    REQUIRED(picture);
}

void OwnPicture::onCreate() {
    fallback_ = picture->sprite;
}

void OwnPicture::onFrame() {
    if (address_ == Modules::ProfileImage)
        return;
    address_ = Modules::ProfileImage;
    picture->sprite = fallback_;
    if (!address_.empty())
        Trevanto::api().DownloadImage(address_, picture, {});
}
