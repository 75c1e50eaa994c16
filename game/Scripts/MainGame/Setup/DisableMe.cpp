/*
 * Gives content a handler that makes its own object inactive.
 */
#include "game/Scripts/MainGame/Setup/DisableMe.h"

#include "engine/content/Register.h"

COMPONENT(DisableMe, Component) {
    HANDLERS(DisableObjects);
}

void DisableMe::DisableObjects() {
    object().setActive(false);
}
