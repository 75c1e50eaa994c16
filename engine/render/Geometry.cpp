/*
 * Measures, ray-tests and merges triangle geometry on the CPU. append bakes an instance's
 * placement, colour and traits into copied vertices, then shifts the copied indices past the
 * vertices that were there before. Normals take a path of their own, through normalTurn and
 * setNormal, because scaling and mirroring act on them differently than on points.
 */
#include "engine/render/Geometry.h"

namespace engine {
namespace {

/// What turns normals as `placement` turns points, up to their length.
glm::mat3 normalTurn(const glm::mat3& placement) {
    // These cross products give the inverse transpose times the determinant, so normals stay
    // perpendicular under uneven scale, without a division. A mirror makes the determinant
    // negative, which append undoes with its factor of -1.
    return {glm::cross(placement[1], placement[2]), glm::cross(placement[2], placement[0]),
            glm::cross(placement[0], placement[1])};
}

} // namespace

void Vertex::setNormal(Vec3 direction) {
    const float length = glm::length(direction);
    normal = glm::i8vec4(length > 0 ? direction * (127 / length) : Vec3(0), 0);
}

Bounds Geometry::bounds() const {
    if (vertices.empty())
        return {};
    Bounds box{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        box = box.joined({vertex.position, vertex.position});
    return box;
}

float Geometry::crossing(std::uint32_t first, Vec3 from, Vec3 to) const {
    const auto corner = [&](size_t i) { return vertices[indices[first + i]].position; };
    const Vec3 step = to - from, a = corner(0), ab = corner(1) - a, ac = corner(2) - a;
    const Vec3 p = glm::cross(step, ac);
    const float det = glm::dot(ab, p);
    // A segment parallel to the triangle, or a triangle without area, would make the divisions
    // below blow up.
    if (std::abs(det) < 1e-9f)
        return -1;
    const Vec3 s = from - a, q = glm::cross(s, ab);
    const float u = glm::dot(s, p) / det, v = glm::dot(step, q) / det;
    const float t = glm::dot(ac, q) / det;
    return u >= 0 && v >= 0 && u + v <= 1 && t > 0 && t < 1 ? t : -1;
}

void Geometry::append(const Geometry& other, const Instance& instance) {
    const auto first = std::uint32_t(vertices.size());
    const bool isMirrored = instance.isMirrored();
    const Mat4 placement = instance.placement();
    const glm::mat3 turn = normalTurn(placement) * (isMirrored ? -1.0f : 1.0f);
    // Vertex colours are bytes while toBytes wants fractions: 200 under a colour of 0.5 gives
    // 0.392, stored as 100.
    const Vec4 plain = instance.color / 255.0f;
    const Vec4 tinted = plain * Vec4(instance.tint, 1);
    for (const Vertex& source : other.vertices) {
        Vertex& vertex = vertices.emplace_back();
        vertex.position = placement * Vec4(source.position, 1);
        vertex.setNormal(turn * Vec3(source.normal));
        vertex.color = toBytes(Vec4(source.color) * (source.traits.w ? tinted : plain));
        vertex.traits = glm::max(source.traits, instance.traits);
    }
    // A mirror reverses the winding, so corners 0, 1, 2 are read as 2, 1, 0 to stay clockwise from
    // outside.
    for (size_t i = 0, count = other.indices.size(); i < count; ++i)
        indices.push_back(first + other.indices[isMirrored ? i + 2 - i % 3 * 2 : i]);
}

void Geometry::clear() {
    vertices.clear();
    indices.clear();
}

} // namespace engine
