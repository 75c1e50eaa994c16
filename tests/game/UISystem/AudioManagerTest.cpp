/*
 * Checks when the audio manager plays effects and music, using the mixer's list of played names
 * for what was started and each source's isPlaying for what still sounds. The stored Sound and
 * Music values are set directly, then the manager's methods are called or frames are run.
 */
#include "game/UISystem/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/storage/Storage.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>

namespace {

using engine::preferences;
using testing::ElementsAre;

// Deriving from TestWorld builds the world before the audio member is spawned in it.
struct AudioManagerTest : testing::Test, TestWorld {
    static std::vector<std::string> played() { return service<engine::Mixer>().played(); }

    AudioManager& audio = *spawn("<audio-manager/>").get<AudioManager>();
};

TEST_F(AudioManagerTest, EffectsFollowTheSwitchAndNotTheVolumeUnderTheSameKey) {
    preferences().setFloat("Sound", 0.4f);
    audio.ButtonClick();
    audio.PlaySound("TargetSFX");
    // Names match by exact case, so this call adds nothing to the played list.
    audio.PlaySound("targetsfx");
    audio.SpinWheelSoundPlay();
    // With no int stored, the effects above were on. Any doubt about 2 is settled here: it
    // silences them.
    preferences().setInt("Sound", 2);
    audio.RewardSoundPlay();
    audio.StopSound();
    EXPECT_THAT(played(), ElementsAre("Button", "TargetSFX", "Spin"));
    // The wheel keeps sounding after StopSound, which leaves this source alone.
    EXPECT_TRUE(audio.GameEffectAudio2->isPlaying());
}

TEST_F(AudioManagerTest, AScratchEndsByItselfAndDoesNotCutTheWheel) {
    audio.ScratchSoundPlay();
    EXPECT_TRUE(audio.IsScratchSoundPlaying());
    runSeconds(1);
    EXPECT_FALSE(audio.IsScratchSoundPlaying());

    audio.SpinWheelSoundPlay();
    audio.ScratchSoundPlay();
    runSeconds(1);
    EXPECT_TRUE(audio.GameEffectAudio2->isPlaying());
}

TEST_F(AudioManagerTest, MusicStartsOnlyAtExactlyOneButPlaysOnRequestUnlessZero) {
    // The value 2 tells the two rules apart: it is not 1, so music does not start by itself, and
    // it is not 0, so a request plays.
    preferences().setInt("Music", 2);
    runFrames();
    EXPECT_FALSE(audio.backgroundAudio->isPlaying());
    audio.PlayBackground("MenuMusic");
    EXPECT_TRUE(audio.backgroundAudio->isPlaying());
}

TEST_F(AudioManagerTest, TheMenuTuneRestsDuringARunAndComesBackOnce) {
    declare(R"(<scene name="MainGame"/><scene name="Shell"><audio-manager/></scene>)");
    runFrames();
    world.loadScene("MainGame");
    runFrames(2);
    EXPECT_FALSE(audio.backgroundAudio->isPlaying());
    world.loadScene("Shell");
    runFrames(3);
    EXPECT_TRUE(audio.backgroundAudio->isPlaying());
    // One start before the run and one on the return. Shell brings its own audio-manager, and a
    // second start by it would add a third entry.
    EXPECT_THAT(played(), ElementsAre("MenuMusic", "MenuMusic"));
}

} // namespace
