// Shapes with flat sides: box and wedge.

#include "tools/packer/model/Shape.h"

namespace packer {
namespace {

/// Each corner of a bevelled box is three points, one on each face that meets there. They keep
/// their face's normal, so the bevel between them shades as if it were round.
class BevelledBox {
public:
    BevelledBox(Vec3 size, float bevel)
        : half_(size / 2.0f), bevel_(std::min({bevel, half_.x, half_.y, half_.z})) {}

    Surface surface() const {
        Surface skin;
        for (int axis = 0; axis < 3; ++axis)
            for (const float side : {-1.0f, 1.0f})
                addFaceAndEdges(skin, axis, side);
        for (int i = 0; i < 8; ++i) {
            const Vec3 signs = Vec3(i & 1, i >> 1 & 1, i >> 2) * 2.0f - 1.0f;
            skin.add({corner(signs, 0), corner(signs, 1), corner(signs, 2)});
        }
        return skin;
    }

private:
    Corner corner(Vec3 signs, int face) const {
        Vec3 normal(0);
        normal[face] = signs[face];
        return {(half_ - bevel_) * signs + normal * bevel_, normal};
    }

    void addFaceAndEdges(Surface& skin, int axis, float side) const {
        const int next = (axis + 1) % 3;
        const auto at = [&](float u, float v, int face) {
            Vec3 signs(v);
            signs[axis] = side;
            signs[next] = u;
            return corner(signs, face);
        };
        skin.add({at(-1, -1, axis), at(1, -1, axis), at(1, 1, axis), at(-1, 1, axis)});
        for (const float u : {-1.0f, 1.0f})
            skin.add({at(u, -1, axis), at(u, 1, axis), at(u, 1, next), at(u, -1, next)});
    }

    Vec3 half_;
    float bevel_;
};

void taper(Surface& skin, Vec3 size, Vec2 top) {
    const Vec2 lean = (1.0f - top) * Vec2(size.x, size.z) / (2 * size.y);
    for (Polygon& polygon : skin.polygons) {
        for (auto& [position, normal, edge] : polygon) {
            const Vec2 factor = glm::mix(Vec2(1), top, position.y / size.y + 0.5f);
            position *= Vec3(factor.x, 1, factor.y);
            normal.y += glm::dot(glm::abs(Vec2(normal.x, normal.z)), lean);
        }
    }
}

/// A block whose top is one edge along x, at the share `ridge` of the way from -z to +z.
Surface prism(Vec3 size, float ridge) {
    const float z = ridge - 0.5f;
    Surface skin;
    for (const float s : {-0.5f, 0.5f}) {
        skin.addFlat({{s, -0.5f, -0.5f}, {s, -0.5f, 0.5f}, {s, 0.5f, z}}, {s, 0, 0});
        skin.addFlat({{-0.5f, -0.5f, s}, {0.5f, -0.5f, s}, {0.5f, 0.5f, z}, {-0.5f, 0.5f, z}},
                     {0, 0, s});
    }
    skin.addFlat(
        {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}},
        -engine::kUp);
    skin.transform(scaling(size));
    skin.facet();
    return skin;
}

const Shape box("box", "size bevel taper", [](const Part& part) {
    const Vec3 size = part.node.get<Vec3>("size");
    Surface skin = BevelledBox(size, part.number("bevel", 0)).surface();
    taper(skin, size, part.node.get("taper", Vec2(1)));
    return skin;
});

const Shape wedge("wedge", "size ridge", [](const Part& part) {
    return prism(part.node.get<Vec3>("size"), part.number("ridge", 1));
});

} // namespace
} // namespace packer
