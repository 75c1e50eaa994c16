#pragma once

#include "game/UISystem/Popup.h"

/// Asks before deleting the account. The player stays signed in unless the server agrees.
class DeleteAccountPopup final : public UISystem::Popup {
public:
    void Proceed_Btn();
    void OnCloseBtnClick();

private:
    void Success(const std::string& reply);
};
