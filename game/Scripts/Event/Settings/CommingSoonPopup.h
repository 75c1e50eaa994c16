#pragma once

#include "game/UISystem/Popup.h"

/// Tells a guest, at every show of the hub, that the game is better with an account.
class CommingSoonPopup final : public UISystem::Popup {
public:
    void ClosePopup() { navigator().HidePopup(PopupName::CommingSoon); }
    void LogOutFromGustLogin();

private:
    void SuccessApi(const std::string& reply);
};
