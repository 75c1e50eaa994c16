#pragma once

#include "game/UISystem/Popup.h"

/// Asks before logging out. Whatever the server answers, the device is then signed out.
class LogoutPopup final : public UISystem::Popup {
public:
    void YesSure_Btn();
    void OnCloseBtnClick();
    void OnExitBtnClicked();

private:
    void SuccessApi(const std::string& reply);
};
