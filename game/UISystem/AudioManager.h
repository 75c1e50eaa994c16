#pragma once

#include "game/UISystem/SingletonBehaviour.h"

struct Sounds {
    std::string Name;
    Asset<Sound> Clip;
};
RECORD(Sounds, Name, Clip)

/// Plays the menus' music and the interface's sounds, as far as the player's "Music" and "Sound"
/// switches allow. The run's own effects go through Modules::PlayAudioClipFree.
class AudioManager : public SingletonBehaviour<AudioManager> {
public:
    std::vector<Sounds> BackgroundMusic;
    std::vector<Sounds> GameEffectSounds;

    Ref<AudioSource> backgroundAudio;
    Ref<AudioSource> GameEffectAudio;
    Ref<AudioSource> GameEffectAudio2;

    Asset<Sound> ButtonClickSound;
    Asset<Sound> RewardSoundClip;
    Asset<Sound> MystryBoxClip;
    Asset<Sound> SpinSoundClip;
    Asset<Sound> ScratchSoundClip;
    Asset<Sound> SsSoundClip;
    Asset<Sound> WooseSoundClip;

    void onStart() override;
    void onFrame() override;

    void PlayBackground(const std::string& BackgroundName);

    // These share GameEffectAudio, so each cuts the last one short.
    void ButtonClick();
    void RewardSoundPlay();
    void MystryBoxSoundPlay();
    void TookSS();
    void PlayWooseSound();

    // These use GameEffectAudio2.
    void PlaySound(const std::string& SoundName);
    void SpinWheelSoundPlay();
    /// Plays over whatever else is sounding.
    void ScratchSoundPlay();
    bool IsScratchSoundPlaying() const;
    void StopSound();

private:
    void restartMusic();

    bool wasInRun_ = false;
};
