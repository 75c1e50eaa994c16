#include "game/Scripts/MainGame/Effects/PlayParticle.h"

@inc Register Sound Particles Sounds

COMPONENT(PlayParticle, Component) {
    FIELDS(audioPlay);
}

void PlayParticle::Play(bool isCoins) {
    Modules::PlayAudioClipFree(audioPlay, isCoins);
    for (Object& child : object().children())
        child.get<Particles>()->play();
}

bool PlayParticle::IsPlay() const {
    return object().child(0).get<Particles>()->isPlaying();
}
