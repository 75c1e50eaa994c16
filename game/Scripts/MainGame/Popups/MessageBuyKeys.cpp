/*
 * Shows the price of a revive in keys and carries out the player's choice, through
 * Modules::HandleReborn or HandleGameOver.
 */
#include "game/Scripts/MainGame/Popups/MessageBuyKeys.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"

COMPONENT(MessageBuyKeys, Component) {
    HANDLERS(StartShowMessage, ButtonCancel, ButtonApply);
}

void MessageBuyKeys::StartShowMessage() {
    // The price doubles with timeSaveMe: 0 asks for 1 key, 1 for 2 and 3 for 8.
    PageMainGame::Instance->UpdateNeedKeys(roundToInt(std::exp2(Modules::timeSaveMe)));
    PageMainGame::Instance->UpdateKeys();
}

void MessageBuyKeys::ButtonCancel() {
    object().setActive(false);
    Modules::HandleGameOver();
    Modules::playButtonSound();
}

void MessageBuyKeys::ButtonApply() {
    if (Modules::HandleReborn())
        object().setActive(false);
    else
        ButtonCancel();
}
