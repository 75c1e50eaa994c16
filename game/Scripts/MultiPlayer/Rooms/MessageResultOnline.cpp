/*
 * Ends a finished room match: the button, or a back press, banks the run, saves, hides the box and
 * resets the game, in that order.
 */
#include "game/Scripts/MultiPlayer/Rooms/MessageResultOnline.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"

COMPONENT(MessageResultOnline, Component) {
    REQUIRED(textButOkay);
    HANDLERS(ButtonOkayClick);
}

void MessageResultOnline::onFrame() {
    if (takeBackPress())
        ButtonOkayClick();
}

void MessageResultOnline::UpdateLanguages() {
    showTitle(textButOkay, AllLanguages::playBonusButton);
}

void MessageResultOnline::ButtonOkayClick() {
    Modules::playButtonSound();
    Modules::bankRun();
    Modules::SaveCoin();
    object().setActive(false);
    // Cleared before ResetGame, so that the reset already finds it false.
    Modules::autoTapPlay = false;
    PageMainGame::Instance->ResetGame();
}
