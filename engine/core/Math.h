#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

/// Space is left-handed: x right, y up, z ahead. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An axis-aligned rectangle whose y grows upward.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 size() const { return max - min; }
    Vec3 center() const { return (min + max) * 0.5f; }
    bool contains(Vec3 p) const { return glm::clamp(p, min, max) == p; }
    Bounds joined(const Bounds& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    /// The smallest box around this one after `matrix` has moved it.
    Bounds transformed(const Mat4& matrix) const;
    /// Whether the segment from `from` to `to` passes through the box or ends in it.
    bool crosses(Vec3 from, Vec3 to) const;
};

/// Rounds half to even, as the game does everywhere; saturates instead of overflowing.
int roundToInt(double value);
std::int64_t roundToLong(double value);

float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);

/// A critically damped spring that arrives in about `smoothTime`; `velocity` is its state.
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// Turns about z, then x, then y. A positive x pitches the nose down, a positive y turns right.
Quat fromEuler(Vec3 degrees);
/// The inverse of fromEuler, with each angle between -180 and 180.
Vec3 toEuler(Quat rotation);
/// The upright rotation that faces along `direction`.
Quat lookRotation(Vec3 direction);

} // namespace engine
