#include "tools/packer/sound/Oscillator.h"

#include "tools/packer/sound/Signal.h"

#include <cmath>

namespace packer::sound {
namespace {

float wrap(float phase) {
    return phase - std::floor(phase);
}

/// The drop of a saw is replaced by a parabola one sample wide on each side.
float saw(float phase, float step) {
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

} // namespace

float Oscillator::next(float step, float shift) {
    const float phase = wrap(phase_ + shift);
    phase_ = wrap(phase_ + step);
    switch (wave_) {
    case Wave::sine:
        return std::sin(kTurn * phase);
    case Wave::triangle:
        return 4 * std::abs(wrap(phase - 0.25f) - 0.5f) - 1;
    case Wave::saw:
        return saw(phase, step);
    case Wave::square:
        return saw(wrap(phase + 0.5f), step) - saw(phase, step);
    case Wave::noise:
        return nextNoise();
    }
    return 0;
}

// Xorshift: the same noise at every build.
float Oscillator::nextNoise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return float(std::int32_t(noise_)) * 0x1p-31f;
}

} // namespace packer::sound
