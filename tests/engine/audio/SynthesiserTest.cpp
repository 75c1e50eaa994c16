/*
 * Bakes small sound recipes and measures the resulting samples. The fixture wraps attributes and a
 * body in a sound element, declares it and loads it, so a fault in the recipe surfaces as an Error
 * from bake(). Pitch is then read back by counting zero crossings, without comparing whole
 * waveforms.
 */
#include "engine/audio/Sound.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct SynthesiserTest : testing::Test, TestWorld {
    Asset<Sound> bake(std::string_view attributes, std::string_view body) {
        const auto recipe = fmt::format(R"(<sound name="s" {}>{}</sound>)", attributes, body);
        return declare(recipe).load<Sound>("s");
    }
};

/// The pitch of the first channel over the half second from `start`.
int hertzAt(const Sound& sound, float start) {
    // Samples of all channels are interleaved, so a frame's first channel lies at frame times
    // channel count. at() throws if the window runs past the end.
    const auto sample = [&](int frame) {
        return sound.samples().at(size_t(frame) * sound.channels());
    };
    const int first = int(start * Sound::kRate);
    int cycles = 0;
    for (int i = first; i < first + Sound::kRate / 2; ++i)
        cycles += sample(i) < 0 && sample(i + 1) >= 0;
    // Half a second was counted, hence the doubling; the result moves in steps of 2 Hz.
    return cycles * 2;
}

TEST_F(SynthesiserTest, NotesAndChordTonesSoundAtTheirTimesAndPitches) {
    const auto tune = bake(R"(tempo="60" chords="C F#m" level="0.5")", R"(
        <track><tone/><play steps="4" low="A3" notes="A4 - . 1 | 1 2 4 Bb4"/></track>)");
    EXPECT_FLOAT_EQ(tune->length(), 8);
    EXPECT_NEAR(std::ranges::max(tune->samples()), 16383, 20);
    // At tempo 60 each step lasts a second. The dash holds A4 and the dot is silent. Numbers pick
    // chord tones upwards from A3: 1 of C is C4 (262), while 1, 2 and 4 of F#m are F#4, A4 and F#5
    // (370, 440, 740).
    const int expected[] = {440, 440, 0, 262, 370, 440, 740, 466};
    for (int beat = 0; beat < 8; ++beat)
        EXPECT_NEAR(hertzAt(*tune, beat + 0.2f), expected[beat], 3) << "beat " << beat;
}

TEST_F(SynthesiserTest, WhatRingsPastTheEndOfATuneGoesOnAtItsStart) {
    const auto tune = bake(R"(tempo="240" chords="C")", R"(
        <track><tone length="0.9"/><play steps="4" notes=". . . A2"/></track>)");
    // The only note starts at 0.75 s of a one-second tune, so any tone in the first half second is
    // its tail wrapped round.
    EXPECT_NEAR(hertzAt(*tune, 0), 110, 3);
    const int steepestStep = 400;
    // When the tune loops, its last sample is followed by its first ones; a large jump there would
    // be heard as a click.
    EXPECT_NEAR(tune->samples().back(), tune->samples()[1], steepestStep);
}

TEST_F(SynthesiserTest, AFaultyRecipeIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<track><tone/><play notes="C4 D4 | E4"/></track>)", "bar line"},
        {R"(<track><tone/><play notes="H4"/></track>)", "not a note"},
        {R"(<track><tone/><play notes="1"/></track>)", "no chord"},
        {R"(<tone length="-1"/>)", "length must be"},
        {R"(<tone gain="0"/>)", "nothing can be heard"}};
    for (const auto& each : cases)
        EXPECT_THAT([&] { bake("", each.first); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(each.second)));
}

} // namespace
} // namespace engine
