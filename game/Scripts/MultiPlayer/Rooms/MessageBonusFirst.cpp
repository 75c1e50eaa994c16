/*
 * Hides the box before it hands over to Modules::HandleGameOver, then plays the button sound.
 */
#include "game/Scripts/MultiPlayer/Rooms/MessageBonusFirst.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/Sounds.h"

COMPONENT(MessageBonusFirst, Component) {
    HANDLERS(ButtonCloseBox);
}

void MessageBonusFirst::ButtonCloseBox() {
    object().setActive(false);
    Modules::HandleGameOver();
    Modules::playButtonSound();
}
