/*
 * Gives the sound code its sample buffers, its frame rate and one way of rounding seconds to
 * frames, so that lengths and offsets agree.
 */
#pragma once

#include "engine/audio/Sound.h"

#include <glm/vec2.hpp>

#include <cmath>
#include <numbers>
#include <vector>

namespace packer::sound {

using Mono = std::vector<float>;
using Stereo = std::vector<glm::vec2>;

inline constexpr float kRate = engine::Sound::kRate;
inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

inline size_t toFrames(double seconds) {
    return size_t(std::lround(seconds * kRate));
}

} // namespace packer::sound
