#pragma once

#include "engine/core/Color.h"
#include "engine/render/Picture.h"

#include <cstdint>
#include <vector>

namespace engine {

inline Vec4 channelsOf(Color color) {
    return {color.r, color.g, color.b, color.a};
}

inline Rgba toBytes(Vec4 fractions) {
    return glm::clamp(fractions, 0.0f, 1.0f) * 255.0f + 0.5f;
}

struct Vertex {
    Vec3 position{0};
    glm::i8vec4 normal{0};
    Rgba color{255};
    /// How much it glows, adds its light, takes the rim light and takes the tint.
    Rgba traits{0};

    void setNormal(Vec3 direction);
};

/// One showing of some geometry, as the vertex shader takes it.
struct Instance {
    glm::mat3x4 rows{1}; ///< The placement, transposed.
    Vec4 color{1};
    Vec3 tint{1};
    Rgba traits{0}; ///< The least of each that its vertices have.

    Mat4 placement() const { return glm::transpose(Mat4(rows)); }
    bool isMirrored() const { return glm::determinant(glm::mat3(rows)) < 0; }
};

/// Whole triangles in a row of a Geometry's indices; with no count, all of them.
struct TriangleRun {
    std::uint32_t first = 0; ///< Of the indices.
    std::uint32_t count = 0; ///< Of the indices.

    bool operator==(const TriangleRun&) const = default;
};

/// Triangles, whose corners run clockwise when seen from outside.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    bool isEmpty() const { return indices.empty(); }
    int triangleCount() const { return int(indices.size() / 3); }
    Bounds bounds() const;

    /// Where the segment from `from` to `to` crosses the triangle that begins at index `first`, as
    /// a share of its length; a negative number when it does not.
    float crossing(std::uint32_t first, Vec3 from, Vec3 to) const;
    /// Adds `other`, placed and coloured as the shader would.
    void append(const Geometry& other, const Instance& instance);
    void clear();
};

} // namespace engine
