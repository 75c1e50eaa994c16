/*
 * Registers speedRotate as a field; the turning is done in the header.
 */
#include "game/Scripts/MainGame/Effects/RotateQuads.h"

#include "engine/content/Register.h"

COMPONENT(RotateQuads, Component) {
    FIELDS(speedRotate);
}
