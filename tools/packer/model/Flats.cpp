// Shapes drawn in the xy plane: extrude, panel, star, gear and disc; and the shadow on the ground.

#include "tools/packer/model/Outline.h"
#include "tools/packer/model/Shape.h"

namespace packer {
namespace {

// Reads the depth and bevel for the shapes below that are extruded from an outline. Both are 0 if
// not given.
Surface extrude(const Part& part, const Outline& outline) {
    return packer::extrude(outline, part.number("depth", 0), part.number("bevel", 0));
}

Outline roundedRectangle(Vec2 size, float radius, int steps) {
    // Arcs may at most meet: a 4 by 2 rectangle asked for a radius of 3 gets 1.
    radius = std::min({radius, size.x / 2, size.y / 2});
    Outline outline;
    // Each entry holds the signs of a corner and, as z, the quarter turn its arc begins at. A
    // corner gives steps + 1 points even at radius 0, where they coincide, so outlines with equal
    // steps always match in length.
    for (const Vec3 corner : {Vec3(1, 1, 0), Vec3(-1, 1, 1), Vec3(-1, -1, 2), Vec3(1, -1, 3)})
        for (int i = 0; i <= steps; ++i)
            outline.push_back((size / 2.0f - radius) * Vec2(corner) +
                              onCircle((corner.z + float(i) / float(steps)) / 4) * radius);
    return outline;
}

/// Repeats `pattern`, whose x is a share of one repeat and whose y a radius, around a circle.
Outline rosette(int repeats, std::initializer_list<Vec2> pattern) {
    // The quarter turn added below puts x = 0 of the first repeat at the top. With five repeats, a
    // point at x = 0.5 follows a tenth of a turn later.
    Outline outline;
    for (int i = 0; i < std::clamp(repeats, 2, 64); ++i)
        for (const Vec2 point : pattern)
            outline.push_back(onCircle(0.25f + (float(i) + point.x) / float(repeats)) * point.y);
    return outline;
}

/// Between two outlines of equal length, towards -z.
Surface band(const Outline& inner, const Outline& outer) {
    const Vec3 normal = -engine::kForward;
    Surface skin;
    // `b` trails `a` and starts at the last point, which closes the ring. The last number of each
    // corner is its edge share, 0 inside and 1 outside, by which Finish::paint blends towards the
    // edge colour.
    for (size_t a = 0, b = inner.size() - 1; a < inner.size(); b = a++)
        skin.add({{{inner[a], 0}, normal, 0},
                  {{inner[b], 0}, normal, 0},
                  {{outer[b], 0}, normal, 1},
                  {{outer[a], 0}, normal, 1}});
    return skin;
}

const Shape extrusion("extrude", "points depth bevel",
                      [](const Part& part) { return extrude(part, part.points<Vec2>(3)); });

const Shape panel("panel", "size round depth bevel", [](const Part& part) {
    // Points per rounded corner grow with the detail: 1 gives two steps, and the clamp keeps it
    // between one and eight.
    const int steps = std::clamp(engine::roundToInt(2 * part.detail), 1, 8);
    const Vec2 size = part.node.get<Vec2>("size");
    if (part.node.find("round") || part.node.find("depth"))
        return extrude(part, roundedRectangle(size, part.number("round", 0), steps));
    // One polygon, so that a long one is cut into few pieces.
    const Vec2 half = size / 2.0f;
    Surface skin;
    skin.addFlat({{-half, 0}, {half.x, -half.y, 0}, {half, 0}, {-half.x, half.y, 0}},
                 -engine::kForward);
    return skin;
});

// Each tip gives two points, the tip itself and the notch halfway to the next, so five tips make
// ten.
const Shape star("star", "radius inner tips depth bevel", [](const Part& part) {
    const auto radius = part.node.get<float>("radius");
    return extrude(part, rosette(part.node.get("tips", 5),
                                 {{0, radius}, {0.5f, part.number("inner", radius / 2)}}));
});

// Four points per tooth, centred on x = 0. It narrows from 0.6 of a repeat at the root to 0.34 at
// the tip, and the other 0.4 is the gap.
const Shape gear("gear", "radius inner teeth depth bevel", [](const Part& part) {
    const auto tip = part.node.get<float>("radius");
    const float root = part.number("inner", tip * 0.8f);
    return extrude(part, rosette(part.node.get("teeth", 8),
                                 {{-0.3f, root}, {-0.17f, tip}, {0.17f, tip}, {0.3f, root}}));
});

// With the default inner radius of 0 the inner points all fall on the centre, and the ring becomes
// a full disc.
const Shape disc("disc", "radius inner sides", [](const Part& part) {
    const int sides = part.sides(12);
    return band(rosette(sides, {{0, part.number("inner", 0)}}),
                rosette(sides, {{0, part.node.get<float>("radius")}}));
});

const Shape shadow("shadow", "size soft", [](const Part& part) {
    constexpr float kLift = 0.07f;
    const Vec2 size = part.node.get<Vec2>("size");
    const float soft = part.number("soft", 1);
    const Outline core = roundedRectangle(size, 0, 2);
    // Growing the size by twice `soft` and rounding by `soft` puts the arcs' centres on the core's
    // corners, so the rim is equally wide all round. Both outlines need the same steps, as band
    // pairs their points by index.
    Surface skin = band(core, roundedRectangle(size + soft * 2, soft, 2));
    skin.add(packer::extrude(core, 0));
    // The matrix on the right acts first: the drawing is turned out of the xy plane, then lifted
    // along the world's up.
    skin.transform(moving(engine::kUp * kLift) * glm::mat4_cast(engine::fromEuler({90, 0, 0})));
    return skin;
});

} // namespace
} // namespace packer
