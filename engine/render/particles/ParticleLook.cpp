#include "engine/render/particles/ParticleLook.h"

#include <algorithm>

namespace engine {
namespace {

struct Circle {
    float radius = 0;
    float alpha = 0;
    float pinch = 1; ///< Every other corner lies at this share of the radius.
};

void addCircle(Geometry& shape, std::uint32_t corners, const Circle& circle) {
    for (std::uint32_t i = 0; i < corners; ++i) {
        const float angle = glm::two_pi<float>() * float(i) / float(corners);
        const float radius = circle.radius * (i % 2 ? circle.pinch : 1);
        shape.vertices.push_back({.position = Vec3(std::sin(angle), std::cos(angle), 0) * radius,
                                  .color = toBytes({1, 1, 1, circle.alpha}),
                                  .traits = {255, 0, 0, 0}});
    }
}

/// Joins circles from the inside out.
Geometry bands(std::uint32_t corners, std::initializer_list<Circle> circles) {
    Geometry shape;
    for (const Circle& circle : circles)
        addCircle(shape, corners, circle);
    for (auto outer = corners; outer < shape.vertices.size(); ++outer) {
        const std::uint32_t next = outer - outer % corners + (outer + 1) % corners;
        shape.indices.insert(shape.indices.end(), {outer - corners, outer, next});
        if (shape.vertices[outer - corners].position != Vec3(0))
            shape.indices.insert(shape.indices.end(), {outer - corners, next, next - corners});
    }
    return shape;
}

/// Round shapes that are small on the screen show no fewer corners than this.
constexpr std::uint32_t kFewestCorners = 6;

/// The same, but a small shape that is round has half the corners.
Geometry bands(bool isSmall, std::uint32_t corners, std::initializer_list<Circle> circles) {
    const bool isRound =
        std::ranges::all_of(circles, [](const Circle& each) { return each.pinch == 1; });
    if (isSmall && isRound && corners > kFewestCorners)
        corners = std::max(kFewestCorners, (corners + 1) / 2);
    return bands(corners, circles);
}

/// In the order of ParticleLook.
std::vector<Geometry> shapes(bool isSmall) {
    return {
        bands(isSmall, 8, {{0, 1}, {1, 0.85f, 0.26f}}),
        bands(isSmall, 9, {{0, 1}, {0.75f, 0.9f}, {1, 0}}),
        bands(isSmall, 10, {{0, 1}, {0.4f, 0.4f}, {1, 0}}),
        bands(isSmall, 7, {{0, 1}, {1, 1}}),
        bands(isSmall, 10, {{0, 1}, {1, 1, 0.48f}}),
        bands(isSmall, 4, {{0, 1}, {1, 0.3f}}),
        bands(isSmall, 20, {{0.7f, 0}, {0.92f, 1}, {1, 0.2f}}),
        bands(isSmall, 10, {{0, 0.1f}, {0.7f, 0.2f}, {1, 0.9f}}),
        bands(isSmall, 4, {{0, 1}, {1, 1}}),
    };
}

} // namespace

const Geometry& shapeOf(ParticleLook look, bool isSmall) {
    static const std::vector<Geometry> detailed = shapes(false);
    static const std::vector<Geometry> small = shapes(true);
    return (isSmall ? small : detailed)[size_t(look)];
}

} // namespace engine
