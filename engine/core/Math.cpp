/*
 * Computes box tests, saturating rounding, gradual motion and rotations. Euler angles are degrees,
 * stored as pitch, yaw, roll; fromEuler and toEuler must agree on the order of turning, and
 * lookRotation builds on fromEuler.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Bounds Bounds::transformed(const Mat4& matrix) const {
    const Vec3 half = size() * 0.5f;
    const Vec3 middle = matrix * Vec4(center(), 1);
    // Absolute values add up each axis's furthest reach: a square of half size 1 turned by 45
    // degrees reaches 0.707 + 0.707 = 1.414.
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                       glm::abs(Vec3(matrix[2])) * half.z;
    return {middle - reach, middle + reach};
}

bool Bounds::crosses(Vec3 from, Vec3 to) const {
    // The part of the segment inside the slabs tested so far, as fractions of its length.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float step = to[axis] - from[axis];
        // Parallel to this slab: dividing by the step is unsafe, so the start alone decides.
        if (std::abs(step) < 1e-6f) {
            if (from[axis] < min[axis] || from[axis] > max[axis])
                return false;
            continue;
        }
        const float a = (min[axis] - from[axis]) / step, b = (max[axis] - from[axis]) / step;
        // From -2 to 2 through a slab from -1 to 1, this narrows the part to 0.25 to 0.75.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave)
            return false;
    }
    return true;
}

std::int64_t roundToLong(double value) {
    // Just below 2^63, so llrint cannot overflow. NaN is tested apart, since clamp would let it
    // through.
    constexpr double kLimit = 9.2e18;
    return std::isnan(value) ? 0 : std::llrint(std::clamp(value, -kLimit, kLimit));
}

int roundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<std::int64_t>(roundToLong(value), Limits::min(), Limits::max()));
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 prevents a division by zero when maxStep is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0)
        return from;
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const Vec3 offset = from - to;
    // Exact step of a critically damped spring, so frame length barely matters. It needs the old
    // velocity, hence its place before the update.
    const Vec3 drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    const Vec3 remaining = (offset + drift) * decay;
    // The offset changed sign, so the step passed the target: stop there.
    if (glm::dot(offset, remaining) < 0) {
        velocity = Vec3(0);
        return to;
    }
    return to + remaining;
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
           glm::angleAxis(angles.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine past 1, where asin gives NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Here yaw and roll turn about the same line, so roll is set to 0 and yaw takes the whole
    // turn.
    const bool looksStraightUpOrDown = std::abs(sinPitch) > 0.99999f;
    const float yaw =
        looksStraightUpOrDown ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float roll = looksStraightUpOrDown ? 0 : std::atan2(m[0][1], m[1][1]);
    return glm::degrees(Vec3(std::asin(sinPitch), yaw, roll));
}

Quat lookRotation(Vec3 direction) {
    // Negated because positive pitch looks down. Length does not matter, and a zero direction
    // gives no rotation.
    const float pitch = -std::atan2(direction.y, std::hypot(direction.x, direction.z));
    return fromEuler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

} // namespace engine
