#pragma once

#include <cstdint>

namespace engine {

/// A small generator (SplitMix64) whose draws depend on the seed alone, on every machine.
/// Not for secrets.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int range(int min, int max) {
        const std::int64_t width = std::int64_t(max) - min;
        return width <= 0 ? min : int(min + std::int64_t(next() % std::uint64_t(width)));
    }

    float range(float min, float max) { return min + (max - min) * unit(); }

    /// From 0 up to but not including 1.
    float unit() { return float(next() >> 40) / float(1 << 24); }

private:
    std::uint64_t state_;
};

} // namespace engine
