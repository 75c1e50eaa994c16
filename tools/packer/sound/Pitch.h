#pragma once

#include <string_view>
#include <vector>

/// Keys are counted in semitones, with middle C ("C4") at 60. A malformed text throws Error.
namespace packer::sound {

inline constexpr int kOctave = 12;

/// From "C4", "F#2" or "Bb5".
int parseKey(std::string_view text);
float frequencyOf(float key);
/// From a key's name or a number of hertz.
float parseFrequency(std::string_view text);

struct Chord {
    int root = 0;               ///< Semitones above C.
    std::vector<int> intervals; ///< Above the root, rising.

    /// From "C", "F#m", "Bb7"...
    static Chord parse(std::string_view text);

    /// The chord's tone of that number, counting from 1 for the first root at or above `low`, and
    /// going on into the octaves above.
    int tone(int number, int low) const;
    /// Every tone within the octave from `low`, so that neighbouring chords move little.
    std::vector<int> voicing(int low) const;
};

} // namespace packer::sound
