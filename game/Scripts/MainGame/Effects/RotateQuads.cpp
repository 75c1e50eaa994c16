#include "game/Scripts/MainGame/Effects/RotateQuads.h"

@inc Register

COMPONENT(RotateQuads, Component) {
    FIELDS(speedRotate);
}
