/*
 * Maps numbers between ranges, works out angles and divides a line into points. The clamped
 * mappings share `clampedFraction`, while `UMap` runs on past its ranges. The tests for objects
 * pass positions to those for points, which end in `IsBetween`.
 */
#include "game/UISystem/Utilities/HelperMath.h"

#include "engine/animation/Curve.h"

#include <algorithm>

namespace Helper {
namespace {

constexpr float kTurn = 360;

// An empty range gives 0 instead of a division by zero, so `Map` then returns `t1`.
float clampedFraction(float start, float end, float value) {
    return start == end ? 0 : std::clamp(UInverseLerp(start, end, value), 0.f, 1.f);
}

} // namespace

float Map(float c1, float c2, float t1, float t2, float value) {
    return ULerp(t1, t2, clampedFraction(c1, c2, value));
}

// Map(0, 10, 100, 200, 15) stops at 200; this gives 250.
float UMap(float c1, float c2, float t1, float t2, float value) {
    return ULerp(t1, t2, UInverseLerp(c1, c2, value));
}

float MapEvaluate(const Curve& curve, float point, float start, float end) {
    return curve.evaluate(clampedFraction(start, end, point));
}

// With a `smoothing` of 0.25, half a second covers 1 - 0.5 = 0.5 of the way; two such steps leave
// 0.25, just as one whole second does.
float Damp(float source, float target, float smoothing, float dt) {
    return ULerp(source, target, std::clamp(1 - std::pow(smoothing, dt), 0.f, 1.f));
}

float LerpAngleUnclamped(float a, float b, float t) {
    // From 10 to 350, the difference of 340 becomes -20, so halfway is 0 and not 180.
    return a + std::remainder(b - a, kTurn) * t;
}

Vec2 DirToPoint(Vec2 vector, float degrees) {
    return engine::fromEuler({0, 0, degrees}) * ToVec3(vector);
}

float GetAngleWithXAxis(Vec3 p1, Vec3 p2) {
    const float degrees = glm::degrees(std::atan2(p2.y - p1.y, p2.x - p1.x));
    // atan2 gives -180 to 180; straight down, -90, becomes 270.
    return degrees < 0 ? degrees + kTurn : degrees;
}

float GetAngle(Vec3 p1, Vec3 middle, Vec3 p2) {
    constexpr float kTooShort = 1e-15f;
    const float lengths = glm::distance(p1, middle) * glm::distance(p2, middle);
    if (lengths < kTooShort)
        return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN; hence the clamp.
    return glm::degrees(
        std::acos(std::clamp(glm::dot(p1 - middle, p2 - middle) / lengths, -1.f, 1.f)));
}

bool IsBetween(float x, float a, float b) {
    return x > std::min(a, b) && x <= std::max(a, b);
}

bool IsXBetween(Vec3 point, Vec3 a, Vec3 b) {
    return IsBetween(point.x, a.x, b.x);
}

bool IsZBetween(Vec3 point, Vec3 a, Vec3 b) {
    return IsBetween(point.z, a.z, b.z);
}

bool IsXBetween(Vec3 point, const Object& a, const Object& b) {
    return IsXBetween(point, a.position(), b.position());
}

bool IsZBetween(Vec3 point, const Object& a, const Object& b) {
    return IsZBetween(point, a.position(), b.position());
}

std::vector<Vec3> GeneratePointsBetween(Vec3 from, Vec3 to, int chunkAmount) {
    if (chunkAmount == 0)
        Log::error("chunkAmount Distance must be > 0 instead of {}", chunkAmount);
    std::vector<Vec3> points;
    points.reserve(std::max(chunkAmount, 0));
    // From 0 to 10 in 5 pieces: 1, 3, 5, 7, 9. A count of zero or less leaves the list empty.
    for (int i = 0; i < chunkAmount; ++i)
        points.push_back(engine::mix(from, to, (float(i) + 0.5f) / float(chunkAmount)));
    return points;
}

float GetDefenderSeparationDistance(Vec3 from, Vec3 to, int chunkAmount) {
    const std::vector<Vec3> points = GeneratePointsBetween(from, to, chunkAmount);
    // Measured along x alone.
    return std::abs(points.at(1).x - points.at(0).x);
}

} // namespace Helper
