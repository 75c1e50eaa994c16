// A round tube along points.

#include "tools/packer/model/Shape.h"

namespace packer {
namespace {

/// Position and radius.
using Path = std::vector<Vec4>;

/// A spline through the same points, with `steps` stretches in place of each.
Path curved(const Path& path, int steps) {
    Path result;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec4 a = path[i], b = path[i + 1];
        // The tangent at a point is half the way between its neighbours; at the ends the point
        // itself stands in for the missing one.
        const Vec4 leaving = (b - path[i > 0 ? i - 1 : 0]) / 2.0f;
        const Vec4 arriving = (path[std::min(i + 2, path.size() - 1)] - a) / 2.0f;
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            // A cubic from a to b with those tangents; the radius in w follows it too.
            result.push_back(glm::mix(a, b, t * t * (3 - 2 * t)) +
                             (leaving * (1 - t) - arriving * t) * t * (1 - t));
        }
    }
    // Stretches leave out their end, so the last point is added here: 3 points with 4 steps give
    // 9.
    result.push_back(path.back());
    return result;
}

Vec3 heading(const Path& path, size_t i) {
    // For i = 0 the index i - 1 wraps to the largest size_t and fails the test, so an end takes
    // its direction from its one leg.
    const auto leg = [&](size_t from) {
        return from < path.size() - 1 ? glm::normalize(Vec3(path[from + 1] - path[from])) : Vec3(0);
    };
    return glm::normalize(leg(i - 1) + leg(i));
}

std::vector<Polygon> rings(const Path& path, int sides) {
    std::vector<Polygon> result(path.size());
    // Must not run parallel to the first heading, or nothing would be left of it below.
    Vec3 across = std::abs(heading(path, 0).x) < 0.9f ? engine::kRight : engine::kUp;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 along = heading(path, i);
        // Carrying `across` on from ring to ring, less its part along the path, keeps the tube
        // from twisting.
        across = glm::normalize(across - along * glm::dot(across, along));
        for (int side = 0; side < sides; ++side) {
            const Vec2 way = onCircle((float(side) + 0.5f) / float(sides));
            const Vec3 normal = across * way.x + glm::cross(along, across) * way.y;
            result[i].push_back({Vec3(path[i]) + normal * path[i].w, normal});
        }
    }
    return result;
}

void addCap(Surface& skin, Polygon ring, Vec3 normal) {
    for (Corner& corner : ring)
        corner.normal = normal;
    skin.add(std::move(ring));
}

Path pathOf(const Part& part) {
    const std::vector<Vec3> points = part.points<Vec3>(2);
    const auto first = part.node.get<float>("radius");
    const float last = part.number("endRadius", first);
    Path path;
    // path.size() is the index of the point being added: from radius 1 to 0, three points get 1,
    // 0.5 and 0.
    for (const Vec3& point : points)
        path.emplace_back(point,
                          glm::mix(first, last, float(path.size()) / float(points.size() - 1)));
    return curved(path, std::clamp(part.node.get("curve", 1), 1, 16));
}

const Shape tube("tube", "points radius endRadius curve open sides", [](const Part& part) {
    const Path path = pathOf(part);
    const std::vector<Polygon> ring = rings(path, part.sides(6));
    Surface skin;
    // b trails a, starting from the last corner, which closes the ring.
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        for (size_t a = 0, b = ring[i].size() - 1; a < ring[i].size(); b = a++)
            skin.add({ring[i][a], ring[i][b], ring[i + 1][b], ring[i + 1][a]});
    if (!part.node.get("open", false)) {
        // An end of radius 0 shrinks to a point, and Surface::add drops its cap.
        addCap(skin, ring.front(), -heading(path, 0));
        addCap(skin, ring.back(), heading(path, path.size() - 1));
    }
    return skin;
});

} // namespace
} // namespace packer
