// Synthesises a <sound> from its recipe, which docs/sound.md describes.

#include "engine/core/Strings.h"
#include "tools/packer/Baker.h"
#include "tools/packer/sound/Pattern.h"
#include "tools/packer/sound/Tape.h"
#include "tools/packer/sound/Tone.h"

#include <map>

namespace packer::sound {
namespace {

using engine::Node;

constexpr double kEchoInBeats = 0.75;
/// What a tone outside a track plays, as far as it has no pitch and length of its own.
constexpr Note kLoneNote{.start = 0, .length = 0.2f, .key = 69, .strength = 1};

Score readScore(const Node& sound) {
    const double tempo = sound.get("tempo", 120.0);
    // Written this way round, the test refuses NaN too.
    if (!(tempo > 0))
        sound.fail("the tempo must be above 0");
    Score score{60 / tempo, sound.get("swing", 0.0f), {}};
    const auto chords = sound.get<std::string>("chords", "");
    sound.explain("chords", [&] {
        for (const std::string_view name : engine::words(chords))
            score.chords.push_back(Chord::parse(name));
    });
    return score;
}

// Echo and room fall back to the outer route, but gain and pan do not: they start again at 1 and
// 0, and bakeSound allows neither on the sound itself.
Tape::Route readRoute(const Node& node, const Tape::Route& outer) {
    return {node.get("gain", 1.0f), node.get("pan", 0.0f), node.get("echo", outer.echo),
            node.get("room", outer.room)};
}

/// A tune repeats its notes often, so each is rendered once.
void record(Tape& tape, const Tone& tone, std::span<const Note> notes, Tape::Route route) {
    // Signals are told apart by key and by length in frames. Strength is left out, since it only
    // scales a signal as it goes onto the tape.
    std::map<std::pair<int, size_t>, Mono> rendered;
    const float gain = route.gain;
    route.pan += tone.pan;
    for (const Note& note : notes) {
        Mono& signal = rendered[{note.key, toFrames(note.length)}];
        if (signal.empty())
            signal = tone.render(frequencyOf(float(note.key)), note.length);
        // Multiplying from the saved gain keeps the notes apart; two of strength 0.5 would
        // otherwise play at 0.5 and 0.25.
        route.gain = gain * note.strength;
        tape.add(signal, note.start + tone.delay, route);
    }
}

void recordTrack(Tape& tape, const Node& track, const Score& score, const Tape::Route& outer) {
    track.allowOnly("gain pan echo room");
    std::vector<Tone> tones;
    std::vector<Note> notes;
    for (const Node& child : track.children) {
        if (child.tag == "tone")
            tones.emplace_back(child);
        else if (child.tag == "play")
            std::ranges::copy(readPattern(child, score), std::back_inserter(notes));
        else
            child.fail(fmt::format("a track holds <tone> and <play>, not <{}>", child.tag));
    }
    // Recording waits until all children are read, so every tone plays every note of the track,
    // whichever stands first: two tones and eight notes make sixteen additions.
    for (const Tone& tone : tones)
        record(tape, tone, notes, readRoute(track, outer));
}

Tape recordSound(const Node& sound, const Score& score) {
    Tape tape;
    const Tape::Route route = readRoute(sound, {});
    for (const Node& child : sound.children) {
        if (child.tag == "tone")
            record(tape, Tone(child), {&kLoneNote, 1}, route);
        else if (child.tag == "track")
            recordTrack(tape, child, score, route);
        else
            child.fail(fmt::format("a sound holds <tone> and <track>, not <{}>", child.tag));
    }
    // Echo and room are made from everything the children sent, so this comes after the last of
    // them. At 120 beats a minute the echo's delay is 0.5 * 0.75 = 0.375 seconds.
    tape.addSpace(score.beatTime * kEchoInBeats);
    return tape;
}

std::string bakeSound(const Node& sound) {
    sound.allowOnly("name level tempo swing chords echo room");
    const float level = sound.get("level", 0.5f);
    if (!(level > 0 && level <= 1))
        sound.fail("the level must be above 0 and at most 1");
    const Score score = readScore(sound);
    Tape tape = recordSound(sound, score);

    // Chords decide the form of the sound. With them it is a stereo loop of one bar a chord: four
    // chords at 120 beats a minute last 4 * 4 * 0.5 = 8 seconds. Without them it is mono and ends
    // where it fades. Either cut comes before master, which scales by the peak that is left.
    const bool isTune = !score.chords.empty();
    if (isTune)
        tape.closeLoop(double(score.chords.size()) * Score::kBeatsPerBar * score.beatTime);
    else
        tape.trim();
    const int channels = isTune ? 2 : 1;
    std::vector<std::int16_t> samples;
    sound.explain("sound", [&] { samples = tape.master(channels, level); });
    return engine::Sound(sound.get("name"), channels, std::move(samples)).toBytes();
}

const Baker soundBaker("sound", bakeSound);

} // namespace
} // namespace packer::sound
