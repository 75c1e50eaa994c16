#include "game/Scripts/MainGame/Props/Jumper.h"

@inc AnimationPlayer Register

COMPONENT(Jumper, Component) {
    REQUIRED(animation1, jump);
}

void Jumper::onPlayerEnter() {
    animation1->play(jump);
}
