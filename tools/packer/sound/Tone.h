#pragma once

#include "engine/content/Node.h"
#include "tools/packer/sound/Filter.h"
#include "tools/packer/sound/Oscillator.h"
#include "tools/packer/sound/Signal.h"

#include <optional>

namespace packer::sound {

/// A frequency that glides through its points at an even musical pace, and stays on the last.
struct Sweep {
    std::vector<float> points;

    float at(float progress) const;
};
void parseValue(Sweep& sweep, std::string_view text);

/// A <tone>: one oscillator with its modulation, filters and envelope. See docs/sound.md.
class Tone {
public:
    explicit Tone(const engine::Node& node);

    /// The tone played as a note. Its own pitch and length, where it has them, go before the
    /// note's.
    Mono render(float frequency, float length) const;

    float delay;
    float pan;

private:
    struct Stage {
        Filter::Pass pass = Filter::Pass::Low;
        Sweep cutoff;
    };

    Mono oscillate(float frequency, size_t frames, float sweepTime) const;
    void applyFilter(const Stage& stage, Mono& signal, float sweepTime) const;
    void applyEnvelope(Mono& signal, float length) const;

    Wave wave_;
    Sweep pitch_;
    float ratio_;
    std::optional<float> length_;
    std::optional<float> sweep_;
    float gain_;
    float attack_;
    float decay_;
    float sustain_;
    float release_;
    engine::Vec3 fm_;      ///< The modulator's ratio, depth and decay.
    engine::Vec2 vibrato_; ///< Hertz and semitones.
    engine::Vec2 tremolo_; ///< Hertz and depth.
    float resonance_;
    std::vector<Stage> stages_;
};

} // namespace packer::sound
