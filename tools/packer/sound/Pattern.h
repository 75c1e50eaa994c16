#pragma once

#include "engine/content/Node.h"
#include "tools/packer/sound/Pitch.h"

namespace packer::sound {

/// The time and harmony that the tracks of one sound share. A bar has four beats.
struct Score {
    static constexpr int kBeatsPerBar = 4;

    double beatTime;           ///< Seconds.
    float swing;               ///< How late every second step is, as a share of a step.
    std::vector<Chord> chords; ///< One a bar.
};

struct Note {
    double start; ///< Seconds, like the length.
    float length;
    int key;
    float strength;
};

/// The notes of a <play>, whose notation docs/sound.md describes.
std::vector<Note> readPattern(const engine::Node& play, const Score& score);

} // namespace packer::sound
