#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>

namespace packer::sound {

ENUM(Wave, sine, triangle, saw, square, noise)

/// A wave between -1 and 1, with its edges rounded so that high notes do not alias.
class Oscillator {
public:
    explicit Oscillator(Wave wave) : wave_(wave) {}

    /// `step` is the share of a cycle that a sample lasts; `shift`, in cycles, modulates the phase.
    float next(float step, float shift = 0);

private:
    float nextNoise();

    Wave wave_;
    float phase_ = 0;
    std::uint32_t noise_ = 0x9e3779b9;
};

} // namespace packer::sound
