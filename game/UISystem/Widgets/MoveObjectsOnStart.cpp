/*
 * Moves the listed objects in turn and leaves them at the end position.
 */
#include "game/UISystem/Widgets/MoveObjectsOnStart.h"

#include "engine/content/Register.h"
#include "game/UISystem/Utilities/HelperMotion.h"

COMPONENT(MoveObjectsOnStart, Component) {
    REQUIRED(startPosition, endPosition);
    FIELDS(objectsToMove, moveDuration);
}

Routine MoveObjectsOnStart::MoveAll() {
    // Iterates over a copy, since the member may change while the routine waits.
    for (const Ref<Object> each : std::vector(objectsToMove))
        co_await Helper::SmoothMove(each, startPosition->position(), endPosition->position(),
                                    moveDuration);
}
