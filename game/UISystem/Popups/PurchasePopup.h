#pragma once

#include "game/UISystem/Popup.h"

/// A notice that the device has refused something, with a way to the device's settings.
class PurchasePopup : public UISystem::Popup {
public:
    void Close_Canvas();
    void ShopRestriction_OK_BU();
    void OpenDeviceSettings();
};
