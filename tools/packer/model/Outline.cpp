/*
 * Turns a flat outline into walls, bevels and two filled faces, or into a single face when there
 * is no depth. extrude first drops repeated corners and makes the order anticlockwise, because the
 * ear test and the outward side normals both rely on that. The polygons go through Surface::add,
 * which drops those that a zero bevel or wall has collapsed.
 */
#include "tools/packer/model/Outline.h"

#include <algorithm>

namespace packer {
namespace {

/// The cosine of the sharpest corner that still shades as a curve.
constexpr float kCrease = 0.75f;

// Twice the signed area of a b c, above 0 for a left turn: (0, 0), (1, 0), (1, 1) gives 1.
float turnAt(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 at(const Outline& outline, size_t index) {
    return outline[index % outline.size()];
}

void makeAnticlockwise(Outline& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += turnAt(Vec2(0), outline[i], at(outline, i + 1));
    if (area < 0)
        std::ranges::reverse(outline);
}

bool isEar(const Outline& outline, size_t i) {
    const Vec2 a = outline[i], b = at(outline, i + 1), c = at(outline, i + 2);
    return turnAt(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && turnAt(a, b, p) >= 0 && turnAt(b, c, p) >= 0 &&
                      turnAt(c, a, p) >= 0;
           });
}

/// Clips ears until nothing is left.
void fill(Surface& skin, Outline outline, float z, float facing) {
    while (outline.size() >= 3) {
        size_t ear = 0;
        // If no ear is found the last index is used, so each pass still removes a corner and the
        // loop ends.
        while (ear + 1 < outline.size() && !isEar(outline, ear))
            ++ear;
        skin.addFlat({{outline[ear], z}, {at(outline, ear + 1), z}, {at(outline, ear + 2), z}},
                     {0, 0, facing});
        outline.erase(outline.begin() + long((ear + 1) % outline.size()));
    }
}

Vec2 sideNormal(const Outline& outline, size_t side) {
    const Vec2 along = glm::normalize(at(outline, side + 1) - at(outline, side));
    return {along.y, -along.x};
}

Outline inset(const Outline& outline, float by) {
    Outline result;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = sideNormal(outline, i + outline.size() - 1);
        const Vec2 after = sideNormal(outline, i);
        // Dividing by 1 + dot moves both sides in by `by`: at the right angle of an upright square
        // the dot is 0 and the corner shifts by `by` in x and in y. The floor of 0.2 limits the
        // shift at sharp corners.
        result.push_back(outline[i] -
                         (before + after) * by / std::max(1 + glm::dot(before, after), 0.2f));
    }
    return result;
}

Corner wallCorner(const Outline& outline, size_t side, bool isEnd, float z) {
    const Vec2 own = sideNormal(outline, side);
    const Vec2 other = sideNormal(outline, isEnd ? side + 1 : side + outline.size() - 1);
    // Twelve equal sides turn by 30 degrees, cosine 0.87, and blend; eight turn by 45, cosine
    // 0.71, and keep hard edges.
    const Vec2 normal = glm::dot(own, other) > kCrease ? glm::normalize(own + other) : own;
    return {{at(outline, side + isEnd), z}, {normal, 0}};
}

} // namespace

Surface extrude(Outline outline, float depth, float bevel) {
    outline.erase(std::ranges::unique(outline).begin(), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.pop_back();
    makeAnticlockwise(outline);
    Surface skin;
    if (depth <= 0) {
        fill(skin, outline, 0, -1);
        return skin;
    }
    const Outline face = inset(outline, bevel);
    // Depth 1 with bevel 0.1 puts the walls between -0.4 and 0.4 and the faces at -0.5 and 0.5.
    const float wall = std::max(depth / 2 - bevel, 0.0f);
    for (size_t i = 0; i < outline.size(); ++i)
        skin.add({wallCorner(outline, i, false, -wall), wallCorner(outline, i, true, -wall),
                  wallCorner(outline, i, true, wall), wallCorner(outline, i, false, wall)});
    for (const float way : {-1.0f, 1.0f}) {
        const float z = depth / 2 * way;
        fill(skin, face, z, way);
        for (size_t i = 0; i < outline.size(); ++i)
            skin.add({wallCorner(outline, i, false, wall * way),
                      wallCorner(outline, i, true, wall * way),
                      {{at(face, i + 1), z}, {0, 0, way}},
                      {{face[i], z}, {0, 0, way}}});
    }
    return skin;
}

} // namespace packer
