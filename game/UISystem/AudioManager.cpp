/*
 * Plays music and interface sounds on three sources, and reads the stored switches anew at each
 * call, so a change counts from the next sound on. One source carries the music, which starts or
 * stops as the game moves between the run scene and the others. The other two carry the effects.
 * Tracks and effects asked for by name are looked up in lists, while the rest have a clip of their
 * own.
 */
#include "game/UISystem/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Register.h"
#include "engine/storage/Storage.h"
#include "game/UISystem/PageNames.h"

COMPONENT(AudioManager, Component) {
    FIELDS(BackgroundMusic, GameEffectSounds);
    REQUIRED(backgroundAudio, GameEffectAudio, GameEffectAudio2);
    REQUIRED(ButtonClickSound, RewardSoundClip, MystryBoxClip, SpinSoundClip, ScratchSoundClip,
             SsSoundClip, WooseSoundClip);
    HANDLERS(PlayBackground, ButtonClick, RewardSoundPlay, MystryBoxSoundPlay, TookSS,
             PlayWooseSound, PlaySound, SpinWheelSoundPlay, ScratchSoundPlay, StopSound);
}

namespace {

// The default of 1 leaves the music on until the player has stored a choice.
int musicSwitch() {
    return engine::preferences().getInt("Music", 1);
}

// The float under the same key is the effects' volume; the store keeps the two apart.
int soundSwitch() {
    return engine::preferences().getInt("Sound", 1);
}

bool effectsAreOn() {
    return soundSwitch() == 1;
}

bool isInRun() {
    return world().sceneName() == kRunScene;
}

void play(AudioSource& source, const Asset<Sound>& clip) {
    source.clip = clip;
    source.play();
}

void playEffect(Ref<AudioSource> source, const Asset<Sound>& clip) {
    if (effectsAreOn())
        play(*source, clip);
}

// Logs the switch before it is tested, so the log shows a sound that was asked for while effects
// are off.
void playLoggedEffect(Ref<AudioSource> source, const Asset<Sound>& clip) {
    Log::info("Sound{}", soundSwitch());
    playEffect(source, clip);
}

// The first entry wins if a name occurs twice. An unknown name leaves the source as it was.
void playNamed(AudioSource& source, const std::vector<Sounds>& sounds, const std::string& name) {
    const auto found = std::ranges::find(sounds, name, &Sounds::Name);
    if (found == sounds.end())
        Log::warning("Sound: {} not found!", name);
    else
        play(source, found->Clip);
}

} // namespace

void AudioManager::onStart() {
    const bool isSpareCopy = Instance().get() != this; // From a reloaded shell; about to go.
    if (!isSpareCopy)
        restartMusic();
}

void AudioManager::onFrame() {
    // Acts only when the scene kind has changed, since a restart in each frame would keep the
    // music at its beginning.
    if (wasInRun_ != isInRun())
        restartMusic();
}

// The run scene has music of its own.
void AudioManager::restartMusic() {
    // Noted even when the music is off; otherwise onFrame would call this again in each frame.
    wasInRun_ = isInRun();
    if (musicSwitch() == 1 && !wasInRun_)
        backgroundAudio->play();
    else
        backgroundAudio->stop();
}

// The track stays on the source as its clip, so a later restartMusic begins that one.
void AudioManager::PlayBackground(const std::string& BackgroundName) {
    if (musicSwitch() != 0)
        playNamed(*backgroundAudio, BackgroundMusic, BackgroundName);
}

void AudioManager::ButtonClick() {
    playLoggedEffect(GameEffectAudio, ButtonClickSound);
}

void AudioManager::RewardSoundPlay() {
    playEffect(GameEffectAudio, RewardSoundClip);
}

void AudioManager::MystryBoxSoundPlay() {
    playEffect(GameEffectAudio, MystryBoxClip);
}

void AudioManager::TookSS() {
    playLoggedEffect(GameEffectAudio, SsSoundClip);
}

void AudioManager::PlayWooseSound() {
    playLoggedEffect(GameEffectAudio, WooseSoundClip);
}

void AudioManager::PlaySound(const std::string& SoundName) {
    if (effectsAreOn())
        playNamed(*GameEffectAudio2, GameEffectSounds, SoundName);
}

void AudioManager::SpinWheelSoundPlay() {
    if (!effectsAreOn())
        return;
    Log::info("play spin sound");
    // Becomes the clip of the source, so it replaces a sound from PlaySound, and StopSound can end
    // it.
    play(*GameEffectAudio2, SpinSoundClip);
}

void AudioManager::ScratchSoundPlay() {
    if (!effectsAreOn())
        return;
    Log::info("play scratch sound");
    // A one-shot leaves the clip of the source in place, so a spin goes on beneath it.
    GameEffectAudio2->playOneShot(ScratchSoundClip);
}

bool AudioManager::IsScratchSoundPlaying() const {
    // Asks the source and not the clip, so a spin or a named sound counts too.
    return effectsAreOn() && GameEffectAudio2->isPlaying();
}

void AudioManager::StopSound() {
    if (!effectsAreOn())
        return;
    Log::info("stop sound");
    GameEffectAudio2->stop();
}
