#include "game/UISystem/Utilities/RemotePicture.h"

#include "engine/ui/Image.h"
#include "game/GlobalScript/Api/APIManager.h"

void showPictureAt(const std::string& address, Ref<Image> image, Ref<Object> placeholder) {
    image->object().setActive(address.empty());
    placeholder->setActive(!address.empty());
    if (!address.empty())
        Trevanto::api().DownloadImage(address, image, placeholder);
}
