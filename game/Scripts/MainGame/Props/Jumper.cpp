/*
 * Plays the jump clip on the pad's animation player when the hero enters the trigger.
 */
#include "game/Scripts/MainGame/Props/Jumper.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/Register.h"

COMPONENT(Jumper, Component) {
    REQUIRED(animation1, jump);
}

void Jumper::onPlayerEnter() {
    animation1->play(jump);
}
