/*
 * Switches the body's gravity on when the player enters the trigger, and off when a collider
 * leaves it.
 */
#include "game/Scripts/MainGame/Props/TestScript5.h"

#include "engine/content/Register.h"
#include "engine/physics/Body.h"

COMPONENT(TestScript5, Component) {
    REQUIRED(rb);
}

void TestScript5::onPlayerEnter() {
    rb->useGravity = true;
}

void TestScript5::onTriggerExit(Collider&) {
    rb->useGravity = false;
}
