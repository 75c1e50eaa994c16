#include "game/Scripts/Event/Settings/DeleteAccountPopup.h"

#include "engine/content/Register.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/Event/Settings/SignOut.h"
#include "game/UISystem/AudioManager.h"

using namespace Trevanto;

COMPONENT(DeleteAccountPopup, UISystem::Popup) {
    HANDLERS(Proceed_Btn, OnCloseBtnClick);
}

void DeleteAccountPopup::Proceed_Btn() {
    AudioManager::Instance()->ButtonClick();
    AppflyerAnalyticsManager::SendDeleteAccountStart();
    api().DeleteAccount({this, &DeleteAccountPopup::Success}, {this, showFailure});
}

void DeleteAccountPopup::Success(const std::string& reply) {
    if (!isAccepted(reply))
        return showRefusalOrFailure(reply);
    Log::info("Delete account success");
    AppflyerAnalyticsManager::SendDeleteAccountCompleted();
    signOut({PopupName::DeleteAccount});
}

void DeleteAccountPopup::OnCloseBtnClick() {
    AudioManager::Instance()->ButtonClick();
    Hide();
}
