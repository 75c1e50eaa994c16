/*
 * Each handler clicks first and hides the popup last; between the two, one goes to the home screen
 * and another opens the device's settings.
 */
#include "game/UISystem/Popups/PurchasePopup.h"

#include "engine/content/Register.h"
#include "game/UISystem/AudioManager.h"
#include "platform/Browser.h"

COMPONENT(PurchasePopup, UISystem::Popup) {
    HANDLERS(Close_Canvas, ShopRestriction_OK_BU, OpenDeviceSettings);
}

void PurchasePopup::Close_Canvas() {
    AudioManager::Instance()->ButtonClick();
    Hide();
}

void PurchasePopup::ShopRestriction_OK_BU() {
    AudioManager::Instance()->ButtonClick();
    navigator().ChangeScreen(ScreenName::HomeScreenScreen);
    Hide();
}

void PurchasePopup::OpenDeviceSettings() {
    AudioManager::Instance()->ButtonClick();
    auto& browser = service<platform::Browser>();
    // Where the settings cannot be opened, the press still closes the popup.
    if (browser.canOpenAppSettings())
        browser.openAppSettings();
    Hide();
}
