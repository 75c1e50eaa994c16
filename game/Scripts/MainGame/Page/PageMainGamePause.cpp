/*
 * Stops the run, whether by the pause button, the back key or the loss of focus. These ways meet
 * in pause(), which shows the pause menu and sets the time scale to 0; that zero then tells
 * handleBackKey that the run is already stopped.
 */
#include "engine/scene/Input.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/Generals/AdPlacements.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/RunRecord.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/MainGame/Popups/CountDownPopup.h"
#include "game/Scripts/MainGame/Popups/MessagePauseGame.h"
#include "game/Scripts/View/Results/RunReport.h"
#include "game/UISystem/ViewController.h"

void PageMainGame::ButtonPauseGameClick() {
    // Runs with startViewOnline set cannot be paused here, and onFocus is held to the same rule
    // because it comes through this method.
    if (Modules::startViewOnline)
        return;
    Modules::playButtonSound();
    pause();
    mesPauseGame->get<MessagePauseGame>()->ShowMessageBox();
}

void PageMainGame::pause() {
    // A count still going would reach ResumeGame and set the scale back to 1 under the open menu.
    CountDownPopup::Instance->cancel();
    navigator().ShowPopup(PopupName::PauseMenu);
    Time::setScale(0);
}

void PageMainGame::handleBackKey() {
    if (service<engine::Input>().wasReleased(engine::Key::Back) && !Modules::isMultiPlayer)
        pause();
    // If the release above has just paused, the scale is 0 and this returns, so one press does not
    // pause twice. An open box keeps the key to itself.
    if (Time::scale() == 0 || !wasBackPressed() || isAnyBoxOpen())
        return;
    if (Modules::statusGame == StatusGame::play)
        ButtonPauseGameClick();
    else if (Modules::statusGame == StatusGame::menu && containUIMenu->isActive())
        invoke(&PageMainGame::ButtonSettingClick, 0); // Later, or this press would close it too.
}

bool PageMainGame::isAnyBoxOpen() const {
    const Ref<Object> boxes[] = {mesSetting,      mesPauseGame,   mesSaveMeBox, mesNotEnoughKey,
                                 getSkisBox,      getKeysBox,     missionsBox,  challengeBox,
                                 listLanguageBox, mesCountTime,   rateBox,      shareFBBox,
                                 inviteFBBox,     networkBox,     roomBox,      findOpponentsBox,
                                 bonusFirstBox,   resultOnlineBox};
    // Boxes that are not set count as closed.
    return std::ranges::any_of(boxes, [](Ref<Object> box) { return box && box->isActive(); });
}

void PageMainGame::onFocus(bool hasFocus) {
    if (hasFocus)
        return;
    // The app may never come back; the next launch then sends this. A run in the menu has no
    // record yet.
    if (Modules::isContestRun() && Modules::hasRunStarted())
        RunReport::keepRun();
    // An ad takes the focus too; MessageSaveMe sets this flag before it offers one, so the ad does
    // not pause the run.
    if (!AdManager::IsAdvertisementOutOffFocus)
        ButtonPauseGameClick();
}
