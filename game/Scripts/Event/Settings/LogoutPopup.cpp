#include "game/Scripts/Event/Settings/LogoutPopup.h"

#include "engine/content/Register.h"
#include "engine/scene/World.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/Event/Settings/SignOut.h"
#include "game/UISystem/AudioManager.h"

using namespace Trevanto;

COMPONENT(LogoutPopup, UISystem::Popup) {
    HANDLERS(YesSure_Btn, OnCloseBtnClick, OnExitBtnClicked);
}

void LogoutPopup::YesSure_Btn() {
    AudioManager::Instance()->ButtonClick();
    AppflyerAnalyticsManager::SendLogOutStartEvent();
    api().LogOut({}, {this, &LogoutPopup::SuccessApi}, {this, showFailure});
}

void LogoutPopup::SuccessApi(const std::string&) {
    AppflyerAnalyticsManager::SendLogOutCompletedEvent();
    signOut({PopupName::Logout});
}

void LogoutPopup::OnCloseBtnClick() {
    AudioManager::Instance()->ButtonClick();
    Hide();
}

void LogoutPopup::OnExitBtnClicked() {
    AudioManager::Instance()->ButtonClick();
    Log::info("Game  is quit");
    world().quit();
}
