/*
 * Chooses a clip, by asset or by name, and hands it to ClipRunner's run, which does the timing and
 * posing.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/content/Register.h"

namespace engine {

COMPONENT(AnimationPlayer, ClipRunner) {
    FIELDS(clip, clips, playAutomatically);
    HANDLERS(playNamed, stop);
}

void AnimationPlayer::play(const Asset<AnimationClip>& wanted, float clipSpeed,
                           std::optional<bool> loops) {
    if (!wanted)
        throw Error("{} was given no clip to play", object().name);
    run(wanted, clipSpeed, loops.value_or(wanted->loops), crossFade);
}

void AnimationPlayer::playNamed(const std::string& name) {
    // The default clip is tried first, so it wins over a listed clip of the same name.
    if (clip && clip->name == name)
        return play(clip);
    for (const Asset<AnimationClip>& each : clips)
        if (each && each->name == name)
            return play(each);
    throw Error("{} has no clip {}", object().name, name);
}

void AnimationPlayer::onEnable() {
    ClipRunner::onEnable();
    // Disabling halts the runner, so a clip that is playing here was started while this was off,
    // and is not replaced by the default.
    if (clip && playAutomatically && !isPlaying())
        play(clip);
}

void AnimationPlayer::check() const {
    checkClip(clip);
    for (const Asset<AnimationClip>& each : clips)
        checkClip(each);
}

} // namespace engine
