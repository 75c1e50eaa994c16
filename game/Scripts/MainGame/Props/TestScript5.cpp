#include "game/Scripts/MainGame/Props/TestScript5.h"

@inc Register Body

COMPONENT(TestScript5, Component) {
    REQUIRED(rb);
}

void TestScript5::onPlayerEnter() {
    rb->useGravity = true;
}

void TestScript5::onTriggerExit(Collider&) {
    rb->useGravity = false;
}
