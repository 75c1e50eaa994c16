/*
 * Starts the sound and the children's emitters together.
 */
#include "game/Scripts/MainGame/Effects/PlayParticle.h"

#include "engine/audio/Sound.h"
#include "engine/content/Register.h"
#include "engine/render/Particles.h"
#include "game/Scripts/Generals/Sounds.h"

COMPONENT(PlayParticle, Component) {
    FIELDS(audioPlay);
}

void PlayParticle::Play(bool isCoins) {
    Modules::PlayAudioClipFree(audioPlay, isCoins);
    // Each child must carry Particles.
    for (Object& child : object().children())
        child.get<Particles>()->play();
}

// Needs a first child; a longer emitter on a later one does not count.
bool PlayParticle::IsPlay() const {
    return object().child(0).get<Particles>()->isPlaying();
}
