/*
 * Runs a click's moves as a routine, each waiting for the one before.
 */
#include "game/UISystem/Widgets/MoveObject.h"

#include "engine/content/Register.h"
#include "game/UISystem/Utilities/HelperMotion.h"

COMPONENT(MoveObject, Component) {
    REQUIRED(endPosition);
    FIELDS(objectsToMove, moveDuration);
    HANDLERS(On_BU_Click);
}

Routine MoveObject::MoveAll() {
    // Taking the list empties the member, so a second click cannot move the same objects again.
    for (const Ref<Object> each : std::exchange(objectsToMove, {})) {
        each->setActive(true);
        co_await Helper::SmoothMove(each, object().position(), endPosition->position(),
                                    moveDuration);
        each->destroy();
    }
}
