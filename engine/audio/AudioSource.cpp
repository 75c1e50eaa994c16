/*
 * Turns a component's requests to play and stop into calls on the Mixer, which keeps the state of
 * what is sounding. Starting needs the source to be enabled and its object active in the scene;
 * stopping needs neither.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/content/Register.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

COMPONENT(AudioSource, Component) {
    FIELDS(clip, volume, pitch, loop, playOnStart);
    HANDLERS(play, stop);
}

void AudioSource::play() {
    // The old clip stops even when no new one can start; one-shots go on.
    service<Mixer>().stopClip(*this);
    if (clip && canPlay())
        service<Mixer>().start(*this, clip, Mixer::Role::Clip);
}

void AudioSource::playOneShot(const Asset<Sound>& sound) {
    if (sound && canPlay())
        service<Mixer>().start(*this, sound, Mixer::Role::OneShot);
}

void AudioSource::stop() {
    // Without a mixer nothing can be sounding, so there is nothing to stop.
    if (auto* mixer = world().findService<Mixer>())
        mixer->stopAll(*this);
}

bool AudioSource::isPlaying() const {
    return service<Mixer>().isPlaying(*this);
}

void AudioSource::onEnable() {
    if (playOnStart)
        play();
}

// Not isLive(): another component may start this one from an onCreate that comes before its own.
bool AudioSource::canPlay() const {
    return isEnabled() && object().isActiveInScene();
}

} // namespace engine
