/*
 * Polls the image at each fixed step; nothing here switches the object back on.
 */
#include "game/Scripts/MainGame/Effects/AutoDisableMe.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"

COMPONENT(AutoDisableMe, Component) {
    REQUIRED(imageCheck);
}

void AutoDisableMe::onStep() {
    if (imageCheck->sprite)
        object().setActive(false);
}
