/*
 * Reports the current screen and the names of the active popups. Before there is a ViewController,
 * these are None and an empty list.
 */
#include "game/UISystem/Popup.h"
#include "tools/driver/Command.h"

using engine::Json;

namespace {

const StateMember screenMember("screen", [] {
    return Json(
        nameOf(ViewController::Instance ? navigator().currentScreenName : ScreenName::None));
});

const StateMember popupsMember("popups", [] {
    Json names = Json::array();
    if (ViewController::Instance)
        for (const ViewController::PopupView& view : navigator().popups)
            if (view.popup->isActive)
                names.push(nameOf(view.popupName));
    return names;
});

} // namespace
