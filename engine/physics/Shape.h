#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

/// Where a moving box first meets a shape.
struct Impact {
    float time;  ///< The share of the motion done by then; 0 when they overlap from the start.
    Vec3 normal; ///< Points out of the shape.
};

/// A box or a sphere, placed in the world.
struct Shape {
    Vec3 center{0};
    Vec3 half{0}; ///< Along its own axes; a sphere's radius three times.
    glm::mat3 axes{1};
    Bounds bounds;
    bool isSphere = false;
    bool isTurned = false;

    static Shape box(const Mat4& place, Vec3 center, Vec3 size);
    static Shape sphere(const Mat4& place, Vec3 center, float radius);

    Vec3 closestPoint(Vec3 to) const;
    /// The distance along a unit direction. A ray that starts inside hits nothing.
    std::optional<float> raycast(Vec3 origin, Vec3 direction) const;

    /// For an overlap from the start, the normal is the shortest way out.
    std::optional<Impact> sweep(const Bounds& box, Vec3 motion) const;
    /// How far a box that overlaps this shape must rise to be clear of it.
    float liftToClear(const Bounds& box) const;
    /// The middle of the patch where a box touches this shape.
    Vec3 contactPoint(const Bounds& box, Vec3 normal) const;
};

inline Bounds shifted(const Bounds& box, Vec3 offset) {
    return {box.min + offset, box.max + offset};
}

inline Bounds grown(const Bounds& box, float margin) {
    return {box.min - margin, box.max + margin};
}

/// Tests z first: that is where nearly everything is far away.
inline bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.x <= b.max.x && b.min.x <= a.max.x &&
           a.min.y <= b.max.y && b.min.y <= a.max.y;
}

} // namespace engine
