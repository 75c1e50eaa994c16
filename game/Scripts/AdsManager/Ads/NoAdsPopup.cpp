/*
 * Freezes game time while the NoAdsPopup notice is up, provided that the run is over and the scene
 * is not the shell, and ends the run from the other notice's button before its canvas is disabled.
 */
#include "game/Scripts/AdsManager/Ads/NoAdsPopup.h"

#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/UISystem/AudioManager.h"

namespace Trevanto {
namespace {

// Show and Hide both pass through this test, evaluated afresh each time.
void setTimeScaleAfterCrash(float scale) {
    if (Modules::statusGame == StatusGame::over && world().sceneName() != kShellScene)
        Time::setScale(scale);
}

} // namespace

COMPONENT(NoAdsPopup, UISystem::Popup) {
    HANDLERS(ClosePopup, PlayBtnSound);
}

void NoAdsPopup::Show() {
    setTimeScaleAfterCrash(0);
    Popup::Show();
}

void NoAdsPopup::Hide() {
    Popup::Hide();
    setTimeScaleAfterCrash(1);
}

void NoAdsPopup::PlayBtnSound() {
    AudioManager::Instance()->ButtonClick();
}

} // namespace Trevanto

COMPONENT(NoAds, Component) {
    REQUIRED(noAdCanvas);
    HANDLERS(Ok_bU);
}

void NoAds::Ok_bU() {
    Modules::HandleGameOver();
    noAdCanvas->setEnabled(false);
}
