#include "game/Scripts/MainGame/Effects/AutoDisableMe.h"

@inc Register Image

COMPONENT(AutoDisableMe, Component) {
    REQUIRED(imageCheck);
}

void AutoDisableMe::onStep() {
    if (imageCheck->sprite)
        object().setActive(false);
}
