/*
 * Turns each frame while startStatus holds, which the handlers set and clear; stopping also snaps
 * the object back to originAngle.
 */
#include "game/Scripts/MainGame/Effects/RotateZModels.h"

#include "engine/content/Register.h"

COMPONENT(RotateZModels, Component) {
    FIELDS(speedRotate, startStatus, originAngle);
    HANDLERS(StartRotate, StopRotate);
}

void RotateZModels::StopRotate() {
    startStatus = false;
    object().setLocalAngles(originAngle);
}

void RotateZModels::onFrame() {
    if (startStatus)
        object().rotate({0, 0, speedRotate * Time::delta()});
}
