/*
 * Answers the buttons of the prompt boxes: rating and sharing each do their one task, then go
 * through ButtonCloseClick, which closes the box and plays the click.
 */
#include "game/Scripts/OtherPage/Boxes/MessagePrompt.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/Bonuses.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Sounds.h"

COMPONENT(MessagePrompt, Component) {
    HANDLERS(ButtonRateClick, ButtonShareClick, ButtonInviteClick, ButtonCloseClick);
}

void MessagePrompt::ButtonRateClick() {
    // The flag is set first, so it already holds 1 when the save runs.
    Modules::clickRate = 1;
    Modules::SaveRateGame();
    ButtonCloseClick();
}

void MessagePrompt::ButtonShareClick() {
    Modules::ClickShareFB();
    ButtonCloseClick();
}

void MessagePrompt::ButtonCloseClick() {
    closeBox(object());
    Modules::playButtonSound();
}
