/*
 * Opens the store page when the player accepts the update, then closes the popup.
 */
#include "game/UISystem/Popups/AppUpdatePopup.h"

#include "engine/content/Register.h"
#include "platform/Browser.h"
#include "platform/Settings.h"

COMPONENT(AppUpdatePopup, UISystem::Popup) {
    FIELDS(AppUrlForAndroid);
    HANDLERS(Update_BU, Cancle_Bu);
}

void AppUpdatePopup::Update_BU() {
    // A link set on the component wins over the one from the settings.
    const std::string& url = AppUrlForAndroid.empty() ? settings().web.storePage : AppUrlForAndroid;
    Log::info("open url: {}", url);
    platform::openUrl(url);
    Hide();
}
