/*
 * Counts a label down from its start number. With the default 3, successive calls show 2, 1 and 0,
 * and the last one restarts time, hides the parent and destroys the label.
 */
#include "game/Scripts/MainGame/Popups/UpdateCountTime.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"

COMPONENT(UpdateCountTime, Component) {
    FIELDS(timeBegin);
    HANDLERS(UpdateValueCount);
}

void UpdateCountTime::onStart() {
    object().get<Text>()->format("{}", timeBegin);
}

void UpdateCountTime::UpdateValueCount() {
    object().get<Text>()->format("{}", --timeBegin);
    if (timeBegin > 0)
        return;
    Time::setScale(1);
    parentMe->setActive(false);
    object().destroy();
}
