#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace packer {

using engine::Mat4, engine::Vec2, engine::Vec3, engine::Vec4;

struct Corner {
    Vec3 position;
    Vec3 normal;
    float edge = 0; ///< How far out it lies on a flat shape, from 0 to 1.
};

/// Convex, and clockwise when seen from outside.
using Polygon = std::vector<Corner>;

/// Twice the area, along the direction that the polygon faces.
Vec3 areaVector(const Polygon& polygon);

/// The skin of a shape while it is being baked.
struct Surface {
    std::vector<Polygon> polygons;

    /// Takes the corners in either order: their normals say which side is out.
    void add(Polygon polygon);
    void addFlat(const std::vector<Vec3>& points, Vec3 normal);
    void add(const Surface& other);

    engine::Bounds bounds() const;
    void transform(const Mat4& matrix);
    void facet();
    void addBacks();
    void removeFacing(Vec3 direction);
    /// Cuts every polygon that crosses the plane on which `axis` has that value.
    void cut(int axis, float at);
};

} // namespace packer
