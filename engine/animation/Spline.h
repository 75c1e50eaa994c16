#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace engine {

/// Animation treats every value as four numbers. One number stands for all four.
inline Vec4 toVec4(float value) {
    return Vec4(value);
}
inline Vec4 toVec4(Vec2 value) {
    return {value, 0, 0};
}
inline Vec4 toVec4(Vec3 value) {
    return {value, 0};
}
inline Vec4 toVec4(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T fromVec4(Vec4 value) {
    if constexpr (std::is_same_v<T, float>)
        return value.x;
    else if constexpr (std::is_same_v<T, Color>)
        return {value.r, value.g, value.b, value.a};
    else
        return T(value);
}

/// Values at times, joined by a smooth line that never swings beyond them.
class Spline {
public:
    Spline() = default;
    /// Throws unless there is a time for each value and the times rise. A cyclic spline keeps its
    /// speed from the last key into the first; any other starts and ends at rest.
    Spline(const std::vector<float>& times, const std::vector<Vec4>& values, bool isCyclic = false);

    bool isEmpty() const { return keys_.empty(); }
    /// With an easing, that joins each key to the next instead.
    Vec4 at(float time, std::optional<Ease> ease = {}) const;
    /// The value of the last key that has been reached.
    Vec4 held(float time) const { return keys_[keyAt(time)].value; }
    /// The index of the last key that has been reached, or 0.
    size_t keyAt(float time) const;

private:
    struct Key {
        float time;
        Vec4 value;
        Vec4 slope{0};
    };

    Vec4 slopeAfter(size_t index) const;

    std::vector<Key> keys_;
};

} // namespace engine
