/*
 * Turns the spelling of notes and chords into numbers, and keys into hertz. takeLetter is the
 * shared first step: it consumes a note's name from the front of a view, and the caller judges
 * what remains, an octave for a key or a kind for a chord. Chords hold no octave; atOrAbove finds
 * one from the `low` that is asked for.
 */
#include "tools/packer/sound/Pitch.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <cmath>
#include <map>

namespace packer::sound {
namespace {

using engine::Error;

constexpr float kConcertKey = 69;
constexpr float kConcertPitch = 440;

/// Takes the letter and its accidental off the text, and gives their semitones above C.
int takeLetter(std::string_view& text) {
    // A letter's index is its semitone, with dots in the places of the black keys: 'F' is found at
    // 5. An accidental can lead outside the octave, so "Cb" gives -1 and "B#" gives 12.
    constexpr std::string_view kLetters = "C.D.EF.G.A.B";
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        throw Error("\"{}\" is not a note", text);
    const int natural = int(kLetters.find(text[0]));
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental != 0);
    return natural + accidental;
}

// The octave is added because % keeps the sign of a negative difference: for low 60 and semitone
// 9, -51 % 12 is -3, which becomes 9 and gives key 69.
int atOrAbove(int low, int semitone) {
    return low + ((semitone - low) % kOctave + kOctave) % kOctave;
}

} // namespace

int parseKey(std::string_view text) {
    std::string_view rest = text;
    const int semitone = takeLetter(rest);
    const std::optional<int> octave = engine::parseNumber<int>(rest);
    if (!octave || rest.size() != 1)
        throw Error("\"{}\" is not a note", text);
    return (*octave + 1) * kOctave + semitone;
}

float frequencyOf(float key) {
    return kConcertPitch * std::exp2((key - kConcertKey) / kOctave);
}

float parseFrequency(std::string_view text) {
    const std::optional<float> hertz = engine::parseNumber<float>(text);
    return hertz && *hertz > 0 ? *hertz : frequencyOf(float(parseKey(text)));
}

Chord Chord::parse(std::string_view text) {
    static const std::map<std::string_view, std::vector<int>> kinds = {
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    std::string_view kind = text;
    const int root = takeLetter(kind);
    if (!kinds.contains(kind))
        throw Error("\"{}\" is not a chord", text);
    return {root, kinds.at(kind)};
}

// Sevenths are left to the voicing, so that a pattern fits every chord.
int Chord::tone(int number, int low) const {
    constexpr int kTriad = 3;
    const int index = number - 1;
    // Number 5 of a C chord from 60 has index 4: 60 + 4 + 12 = 76. The number must be at least 1,
    // or the index is negative.
    return atOrAbove(low, root) + intervals[size_t(index % kTriad)] + index / kTriad * kOctave;
}

std::vector<int> Chord::voicing(int low) const {
    std::vector<int> keys;
    keys.reserve(intervals.size());
    // Each tone finds its own octave, so the keys need not rise: F major from 60 gives 65, 69, 60.
    for (const int interval : intervals)
        keys.push_back(atOrAbove(low, root + interval));
    return keys;
}

} // namespace packer::sound
