#pragma once

#include "game/UISystem/Popup.h"

/// Offers the way to the app's page in the store.
class AppUpdatePopup : public UISystem::Popup {
public:
    std::string AppUrlForAndroid; ///< Empty for the store page of the settings.

    void Update_BU();
    void Cancle_Bu() { Hide(); }
};
