/*
 * Registers two handlers, one that plays the message sound and one that switches the box off.
 */
#include "game/Scripts/OtherPage/Boxes/DeactiveMessageBox.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/Sounds.h"

COMPONENT(DeactiveMessageBox, Component) {
    HANDLERS(PlayAudioShow, DeactiveBox);
}

void DeactiveMessageBox::PlayAudioShow() {
    Modules::PlayAudioClipFree(Modules::audioShowMessage);
}
