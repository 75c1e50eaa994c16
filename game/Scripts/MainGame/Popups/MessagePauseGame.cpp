/*
 * Runs the classic pause box. Showing it stops time; closing it hands over to a MessageTimeCount,
 * while going home banks the run and resets the page to its menu.
 */
#include "game/Scripts/MainGame/Popups/MessagePauseGame.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/AdsManager/Classic/Recorder.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/MainGame/Popups/MessageTimeCount.h"

COMPONENT(MessagePauseGame, Component) {
    REQUIRED(countTimeResume, effectCount, textGoHome, butShareVideo);
    FIELDS(textSetting);
    HANDLERS(ButtonCloseClick, ButtonHomeClick);
}

void MessagePauseGame::onFrame() {
    if (wasBackPressed())
        ButtonCloseClick();
}

void MessagePauseGame::ShowMessageBox() {
    Modules::SetStatusButShareVideo(butShareVideo);
    UpdateLanguages();
    Time::setScale(0);
}

void MessagePauseGame::UpdateLanguages() {
    // This title is optional, unlike textGoHome, which is registered as required.
    if (textSetting)
        showTitle(textSetting, AllLanguages::playSetting);
    showTitle(textGoHome, AllLanguages::playGoHome);
}

void MessagePauseGame::ButtonCloseClick() {
    // A count already on screen must not be joined by a second one.
    if (countTimeResume->isActive())
        return;
    closeBox(object());
    countTimeResume->setActive(true);
    MessageTimeCount& count = *countTimeResume->get<MessageTimeCount>();
    // StartCount copies this template, so it has to be set before the call.
    count.effectTimeShow = effectCount;
    count.StartCount();
    Modules::playButtonSound();
}

void MessagePauseGame::ButtonHomeClick() {
    Time::setScale(1);
    // The run is banked before ResetGame replaces its hero and counters.
    Modules::bankRun();
    object().setActive(false);
    // ResetGame ends in CheckTapNow, which would start a new run instead of staying in the menu if
    // this flag were still set.
    Modules::autoTapPlay = false;
    PageMainGame::Instance->ResetGame();
}
