/*
 * Plays a generated tone through audio sources and checks what comes out. The first fixture only
 * asks a source whether it is playing while frames run. The second connects a loopback speaker to
 * the mixer and measures captured samples, so volume, pitch and focus are judged by peak and
 * frequency. Changes to a source reach those measurements only after a frame has run, which
 * listen() sees to.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Speaker.h"
#include "engine/scene/Time.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr float kLevel = 16000;

/// One second of a 1000 Hz tone.
Asset<Sound> beep(std::string name = "beep") {
    std::vector<std::int16_t> samples(Sound::kRate);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            std::int16_t(kLevel * std::sin(glm::radians(360.0 * 1000 * double(i) / Sound::kRate)));
    return std::make_shared<Sound>(std::move(name), 1, std::move(samples));
}

struct AudioSourceTest : testing::Test, TestWorld {
    AudioSourceTest() { source.clip = beep(); }

    // Initialised before the constructor body runs, which is why the body can already set the
    // clip.
    AudioSource& source = Object::create("Source").add<AudioSource>();
};

TEST_F(AudioSourceTest, AClipLastsItsLengthOverItsPitchInRealTime) {
    Time::setScale(0);
    source.pitch = 2;
    source.play();
    // At pitch 2 the one-second clip lasts 0.5 s: still playing at 0.45 s, over at 0.55 s. The
    // time scale of 0 must not hold it up.
    runSeconds(0.45f);
    EXPECT_TRUE(source.isPlaying());
    runSeconds(0.1f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ALoopOutlastsAFloodOfEffectsButNotItsObject) {
    source.loop = true;
    source.play();
    auto& effects = Object::create("Effects").add<AudioSource>();
    // Twice as many effects as there are voices, so they compete for voices with the loop, which
    // has to survive.
    for (size_t i = 0; i < 2 * kVoiceCount; ++i)
        effects.playOneShot(source.clip);
    runSeconds(3);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(effects.isPlaying());

    source.object().setActive(false);
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

struct SpeakerTest : AudioSourceTest {
    SpeakerTest() {
        auto opened = Speaker::openLoopback();
        // The raw pointer is taken before the move hands ownership to the mixer; afterwards
        // `opened` is null.
        speaker = opened.get();
        service<Mixer>().connect(std::move(opened));
    }

    /// The left channel, once the last frame's changes have faded in.
    std::vector<int> listen() {
        runFrames();
        // Throws away the first 50 ms, where the old and new settings still blend.
        speaker->capture(Sound::kRate / 20);
        const std::vector<std::int16_t> mix = speaker->capture(Sound::kRate / 10);
        std::vector<int> left;
        // The capture interleaves two channels, so even indices are the left one.
        for (size_t i = 0; i < mix.size(); i += 2)
            left.push_back(mix[i]);
        return left;
    }
    int peak() { return std::ranges::max(listen()); }
    int hertz() {
        const std::vector<int> left = listen();
        int cycles = 0;
        for (size_t i = 1; i < left.size(); ++i)
            cycles += left[i - 1] < 0 && left[i] >= 0;
        // Upward zero crossings in a tenth of a second, times ten: 75 crossings give 750 Hz, in
        // steps of 10 Hz.
        return cycles * 10;
    }

    Speaker* speaker;
};

TEST_F(AudioSourceTest, WithoutADeviceNothingIsPrinted) {
    const ScopedVariable drivers("ALSOFT_DRIVERS", "alsa");
    const ScopedVariable configuration("ALSA_CONFIG_PATH", "/dev/null");
    testing::internal::CaptureStderr();
    Speaker::openDefault().reset();
    // Proves that stderr works again after the attempt to open a device.
    fmt::print(stderr, "the console is back");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "the console is back");
}

TEST_F(SpeakerTest, TheMixFollowsVolumePitchFocusAndStop) {
    constexpr int kFaint = kLevel / 100;
    source.loop = true;
    source.play();
    const int full = peak();
    EXPECT_GT(full, kLevel / 3);
    source.volume = 0.5f;
    EXPECT_NEAR(peak(), full / 2.0, full / 20.0);
    source.pitch = 0.75f;
    EXPECT_NEAR(hertz(), 750, 20);

    world.setFocus(false);
    EXPECT_LT(peak(), kFaint);
    world.setFocus(true);
    // The volume is still 0.5, so about half of `full` is expected, not all of it.
    EXPECT_GT(peak(), full / 3);
    source.object().destroy();
    EXPECT_LT(peak(), kFaint);
}

TEST_F(SpeakerTest, ManySoundsAtOnceAreTurnedDownRatherThanClipped) {
    // The copies start together and add up in phase. At the third of kLevel that one tone exceeds
    // above, twelve would reach 64000, far past the 16-bit limit of 32767.
    for (int i = 0; i < 12; ++i)
        source.playOneShot(source.clip);
    const std::vector<int> left = listen();
    const auto flattened = std::ranges::count_if(left, [](int sample) { return sample > 32700; });
    EXPECT_LT(flattened, left.size() / 16);
}

} // namespace
} // namespace engine
