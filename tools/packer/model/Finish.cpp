/*
 * Works out how a shape looks, from attributes handed down the element tree. `with` derives an
 * element's finish from its parent's, `trim` drops and cuts polygons, and `paint` turns each
 * corner into a vertex. Paint colours corners only, so the cuts made by trim give it corners where
 * the shade has to change.
 */
#include "tools/packer/model/Finish.h"

#include <algorithm>

namespace packer {
namespace {

using engine::Color;

constexpr Color kGroundShade{0.58f, 0.56f, 0.7f, 1};
constexpr Color kShadow{0.08f, 0.06f, 0.25f, 0.36f};
// A slice below this turns slicing off, which also keeps trim from dividing by zero.
constexpr float kShortestSlice = 1;
constexpr float kLongestShape = 5000;

// The present value is the default, so an absent attribute leaves what was inherited.
template <class T>
void read(const engine::Node& node, std::string_view name, T& value) {
    value = node.get(name, value);
}

template <class T>
void read(const engine::Node& node, std::string_view name, std::optional<T>& value) {
    if (node.find(name))
        value = node.get<T>(name);
}

// Where `from` equals `to`, as for a shape without height, the share is 0 instead of a division by
// zero.
float shareOf(float value, float from, float to) {
    return to != from ? std::clamp((value - from) / (to - from), 0.0f, 1.0f) : 0;
}

} // namespace

Vec3 axisNamed(const engine::Node& node, std::string_view name) {
    // The condition counts as 0 or 1, so just one sign is dropped. "-y" leaves "y", index 1, and
    // gives (0, -1, 0).
    const std::string_view letter = name.substr(name.starts_with('-') || name.starts_with('+'));
    if (letter != "x" && letter != "y" && letter != "z")
        node.fail(fmt::format("\"{}\" is no axis: write x, -x, y, -y, z or -z", name));
    Vec3 axis(0);
    axis[letter[0] - 'x'] = name.starts_with('-') ? -1 : 1;
    return axis;
}

Finish Finish::with(const engine::Node& node) const {
    Finish own = *this;
    // A shadow inherits nothing but the slice. Elsewhere a new color drops the inherited top and
    // edge, which would otherwise still tint it; the element's own are read afterwards.
    if (node.tag == "shadow")
        own = {.color = kShadow, .edge = kShadow.withAlpha(0), .glow = 1, .slice = slice};
    else if (node.find("color"))
        own.top = own.edge = std::nullopt;
    read(node, "color", own.color);
    read(node, "top", own.top);
    read(node, "edge", own.edge);
    read(node, "gradient", own.gradient);
    read(node, "glow", own.glow);
    read(node, "additive", own.additive);
    read(node, "rim", own.rim);
    read(node, "tint", own.tint);
    read(node, "smooth", own.smooth);
    read(node, "twoSided", own.twoSided);
    read(node, "ground", own.ground);
    read(node, "slice", own.slice);
    read(node, "detail", own.detail);
    // The list replaces the inherited one, and "none" empties it.
    if (const std::string* sides = node.find("omit")) {
        own.omit.clear();
        for (const std::string_view side :
             engine::splitList(*sides == "none" ? "" : std::string_view(*sides)))
            own.omit.push_back(axisNamed(node, side));
    }
    return own;
}

bool Finish::isTranslucent() const {
    return additive || color.a < 1 || top.value_or(color).a < 1 || edge.value_or(color).a < 1;
}

void Finish::trim(Surface& surface) const {
    for (const Vec3& direction : omit)
        surface.removeFacing(direction);
    const engine::Bounds box = surface.bounds();
    // Written as a negated less-than so that NaN, for which each comparison is false, fails too.
    if (!(glm::length(box.min) + glm::length(box.max) < kLongestShape))
        throw engine::Error("the shape has no size, or is far too large");
    // Cuts only shapes that stand near the ground and rise well above it: for a ground of 2, from
    // below 1 to above 5.
    if (ground > 0 && box.min.y < ground / 2 && box.max.y > ground * 2.5f)
        surface.cut(1, ground);
    // Cuts lie at whole multiples of the slice: with 10, a shape from -12 to 15 is cut at -10, 0
    // and 10. One up to 1.3 slices long stays whole.
    if (slice >= kShortestSlice && box.size().z > slice * 1.3f)
        for (int cut = int(std::ceil(box.min.z / slice)); float(cut) * slice < box.max.z; ++cut)
            surface.cut(2, float(cut) * slice);
}

engine::Vertex Finish::paint(const Corner& corner, const engine::Bounds& bounds) const {
    const float y = corner.position.y;
    const Vec2 heights = gradient.value_or(Vec2(bounds.min.y, bounds.max.y));
    Color shade = mix(color, top.value_or(color), shareOf(y, heights.x, heights.y));
    shade = mix(shade, edge.value_or(shade), corner.edge);
    if (ground > 0) {
        // The largest of height, upward facing and glow decides. With a ground of 2, a side wall
        // without glow is a quarter exposed at height 0.5, and a face that looks straight up is
        // fully exposed at any height.
        const float exposed = std::max({shareOf(y, 0, ground), corner.normal.y, glow});
        shade = shade * mix(kGroundShade, Color(), exposed);
    }
    engine::Vertex vertex{.position = corner.position,
                          .color = engine::toBytes(channelsOf(shade)),
                          .traits = engine::toBytes({additive ? 1 : glow, additive, rim, tint})};
    vertex.setNormal(corner.normal);
    return vertex;
}

} // namespace packer
