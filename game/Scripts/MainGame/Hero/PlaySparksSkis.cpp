/*
 * Restarts the spark effect of one side on request.
 */
#include "game/Scripts/MainGame/Hero/PlaySparksSkis.h"

#include "engine/content/Register.h"
#include "engine/render/Particles.h"

COMPONENT(PlaySparksSkis, Component) {
    REQUIRED(parLeft, parRight);
}

void PlaySparksSkis::PlayParticle(bool leftSide) {
    Particles& sparks = leftSide ? *parLeft : *parRight;
    // Stopped first, so that a repeated call begins the effect again.
    sparks.stop();
    sparks.play();
}
