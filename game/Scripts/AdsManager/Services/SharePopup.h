/*
 * Declares a popup that shows the referral code and shares it, with an invitation that other code
 * can also ask for.
 */
#pragma once

#include "game/UISystem/Popup.h"
#include "platform/Sharing.h"

/// Sends the player's referral link through the share sheet.
class SharePopup final : public UISystem::Popup {
public:
    Ref<Text> codeText;

    void onStart() override;
    void Redraw() override;

    static platform::Share invitation();

    void ShareBtnClick();
    void CloseBtnClick() { navigator().HidePopup(PopupName::SharePopup); }

private:
    Routine ShareLink();
    void ShareResultCallBack(platform::ShareResult result, const std::string& target);
};
