#include "game/Scripts/Event/Settings/CommingSoonPopup.h"

#include "engine/content/Register.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/Scripts/Event/Settings/SignOut.h"
#include "game/UISystem/AudioManager.h"

using namespace Trevanto;

COMPONENT(CommingSoonPopup, UISystem::Popup) {
    HANDLERS(ClosePopup, LogOutFromGustLogin);
}

void CommingSoonPopup::LogOutFromGustLogin() {
    AudioManager::Instance()->ButtonClick();
    api().LogOut({}, {this, &CommingSoonPopup::SuccessApi}, {this, showFailure});
}

void CommingSoonPopup::SuccessApi(const std::string&) {
    signOut({PopupName::DailyRewardPopUp, PopupName::CommingSoon});
}
