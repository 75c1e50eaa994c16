/*
 * Edits the polygons of a shape on their way to the finished mesh. Adding a single polygon merges
 * its close corners, drops it if it has no area and makes its order agree with its normals. Later
 * steps rely on that: facet and removeFacing read the direction from the order of the corners, and
 * transform restores the order after a mirroring.
 */
#include "tools/packer/model/Surface.h"

#include <algorithm>

namespace packer {
namespace {

constexpr float kTolerance = 1e-4f;
/// The cosine within which a polygon counts as facing a direction.
constexpr float kFacing = 0.65f;

Corner between(const Corner& a, const Corner& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t),
            glm::mix(a.edge, b.edge, t)};
}

/// What lies on the side of the plane that `sign` names.
Polygon clip(const Polygon& polygon, int axis, float at, float sign) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& next = polygon[(i + 1) % polygon.size()];
        const float here = (polygon[i].position[axis] - at) * sign;
        const float there = (next.position[axis] - at) * sign;
        // A corner on the plane is kept for both sides, and the strict test below adds no second
        // point there. Distances 1 and -3 cross at t = 1 / 4.
        if (here >= 0)
            kept.push_back(polygon[i]);
        if (here * there < 0)
            kept.push_back(between(polygon[i], next, here / (here - there)));
    }
    return kept;
}

} // namespace

Vec3 areaVector(const Polygon& polygon) {
    Vec3 sum(0);
    for (size_t i = 2; i < polygon.size(); ++i)
        sum += glm::cross(polygon[i - 1].position - polygon[0].position,
                          polygon[i].position - polygon[0].position);
    return sum;
}

void Surface::add(Polygon polygon) {
    const auto coincide = [](const Corner& a, const Corner& b) {
        return glm::distance(a.position, b.position) < kTolerance;
    };
    // This turns a quad with two corners at a pole into a triangle.
    polygon.erase(std::ranges::unique(polygon, coincide).begin(), polygon.end());
    if (polygon.size() > 1 && coincide(polygon.front(), polygon.back()))
        polygon.pop_back();
    const Vec3 area = areaVector(polygon);
    // The negated test also drops an area that is not a number. Fewer than three corners sum to
    // zero and go too.
    if (!(glm::length(area) > kTolerance * kTolerance))
        return;
    Vec3 outward(0);
    for (const Corner& corner : polygon)
        outward += corner.normal;
    if (glm::dot(area, outward) < 0)
        std::ranges::reverse(polygon);
    polygons.push_back(std::move(polygon));
}

void Surface::addFlat(const std::vector<Vec3>& points, Vec3 normal) {
    Polygon polygon;
    for (const Vec3& point : points)
        polygon.push_back({point, normal});
    add(std::move(polygon));
}

void Surface::add(const Surface& other) {
    polygons.insert(polygons.end(), other.polygons.begin(), other.polygons.end());
}

engine::Bounds Surface::bounds() const {
    if (polygons.empty())
        return {};
    engine::Bounds box{polygons[0][0].position, polygons[0][0].position};
    for (const Polygon& polygon : polygons)
        for (const Corner& corner : polygon)
            box = box.joined({corner.position, corner.position});
    return box;
}

void Surface::transform(const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly. It
    // needs a matrix with an inverse, so no scale of zero.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Polygon& polygon : polygons) {
        for (Corner& corner : polygon) {
            corner.position = matrix * Vec4(corner.position, 1);
            corner.normal = glm::normalize(turn * corner.normal);
        }
        // Mirroring flips the side that the order of the corners stands for. The determinant keeps
        // its sign through the inverse transpose, so it still tells.
        if (glm::determinant(turn) < 0)
            std::ranges::reverse(polygon);
    }
}

void Surface::facet() {
    for (Polygon& polygon : polygons) {
        const Vec3 normal = glm::normalize(areaVector(polygon));
        for (Corner& corner : polygon)
            corner.normal = normal;
    }
}

void Surface::addBacks() {
    // Walks a copy because add appends to the list; the negated normals make add reverse the
    // order.
    for (Polygon polygon : std::vector(polygons)) {
        for (Corner& corner : polygon)
            corner.normal = -corner.normal;
        add(std::move(polygon));
    }
}

void Surface::removeFacing(Vec3 direction) {
    std::erase_if(polygons, [&](const Polygon& polygon) {
        // `direction` must have length 1: the limit is then an angle of about 49 degrees.
        return glm::dot(glm::normalize(areaVector(polygon)), direction) > kFacing;
    });
}

void Surface::cut(int axis, float at) {
    // The count is fixed first, since the halves appended here already lie on one side.
    for (size_t i = 0, count = polygons.size(); i < count; ++i) {
        const auto [least, most] = std::ranges::minmax(
            polygons[i], {}, [&](const Corner& corner) { return corner.position[axis]; });
        if (least.position[axis] < at - kTolerance && most.position[axis] > at + kTolerance) {
            // This half must be taken before the other one overwrites the polygon.
            polygons.push_back(clip(polygons[i], axis, at, 1));
            polygons[i] = clip(polygons[i], axis, at, -1);
        }
    }
}

} // namespace packer
