#pragma once

#include "game/Prelude.h"

/// The toolbox: interpolation, angles in degrees, and points.
namespace Helper {

inline float ULerp(float a, float b, float t) {
    return engine::mix(a, b, t);
}
inline float UInverseLerp(float a, float b, float value) {
    return (value - a) / (b - a);
}
/// From the range c1..c2 to t1..t2; Map stays within it.
float Map(float c1, float c2, float t1, float t2, float value);
float UMap(float c1, float c2, float t1, float t2, float value);
float MapEvaluate(const Curve& curve, float point, float start, float end);
/// Approaches the target at any frame rate; `smoothing` is the share left after a second.
float Damp(float source, float target, float smoothing, float dt);
/// The short way round.
float LerpAngleUnclamped(float a, float b, float t);

Vec2 DirToPoint(Vec2 vector, float degrees);
/// From 0 to 360.
float GetAngleWithXAxis(Vec3 p1, Vec3 p2);
float GetAngle(Vec3 p1, Vec3 middle, Vec3 p2);

/// Above the smaller bound, and at most the larger.
bool IsBetween(float x, float a, float b);
bool IsXBetween(Vec3 point, Vec3 a, Vec3 b);
bool IsZBetween(Vec3 point, Vec3 a, Vec3 b);
bool IsXBetween(Vec3 point, const Object& a, const Object& b);
bool IsZBetween(Vec3 point, const Object& a, const Object& b);

/// The middles of that many equal pieces.
std::vector<Vec3> GeneratePointsBetween(Vec3 from, Vec3 to, int chunkAmount);
/// Throws for fewer than two pieces.
float GetDefenderSeparationDistance(Vec3 from, Vec3 to, int chunkAmount);

inline Vec2 ToVec2(Vec3 vector) {
    return vector;
}
inline Vec3 ToVec3(Vec2 vector, float z = 0) {
    return {vector, z};
}
inline Vec3 WithY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}

} // namespace Helper
