/*
 * Starts the countdown of the classic pause by placing a copy of a label template in this box. The
 * counting itself belongs to UpdateCountTime.
 */
#include "game/Scripts/MainGame/Popups/MessageTimeCount.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/MainGame/Popups/UpdateCountTime.h"

COMPONENT(MessageTimeCount, Component) {
    REQUIRED(textStartIn);
    FIELDS(effectTimeShow, pointShow, numberBegin);
}

void MessageTimeCount::StartCount() {
    showTitle(textStartIn, AllLanguages::playStartIn);
    UpdateCountTime& label = instantiate(effectTimeShow->get<UpdateCountTime>(), object());
    label.object().setLocalPosition(pointShow);
    // The label is told which box it belongs to and the number to begin from, 3 by default.
    label.parentMe = object();
    label.timeBegin = numberBegin;
}
