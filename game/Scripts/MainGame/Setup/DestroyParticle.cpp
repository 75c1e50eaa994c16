/*
 * Plays one sound at the start and books the removal of its object after the particles' duration
 * plus timeMore. Without particles, timeMore alone counts.
 */
#include "game/Scripts/MainGame/Setup/DestroyParticle.h"

#include "engine/audio/Sound.h"
#include "engine/content/Register.h"
#include "engine/render/Particles.h"
#include "game/Scripts/Generals/Sounds.h"

COMPONENT(DestroyParticle, Component) {
    FIELDS(sound, listSound, timeMore);
}

void DestroyParticle::onStart() {
    if (!listSound.empty())
        sound = Random::pick(listSound);
    Modules::PlayAudioClipFree(sound, sound && sound->name() == "EatCoin");
    if (timeMore < 0)
        return;
    const Ref<Particles> particles = object().get<Particles>();
    object().destroy(timeMore + (particles ? particles->duration : 0));
}
