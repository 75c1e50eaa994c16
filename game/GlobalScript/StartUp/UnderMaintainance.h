#pragma once

#include "game/UISystem/Popup.h"

/// Says that the server is under maintenance, and ends the app.
class UnderMaintainance final : public UISystem::Popup {
public:
    void OkBU_Click();
    void ClosePopup();
};
