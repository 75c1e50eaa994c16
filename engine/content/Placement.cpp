/*
 * Reads an object's position, angles, scale and anchoring from its node and sets them on the
 * object. The anchoring is read first, from words or numbers; a margin then adjusts both it and
 * the position before either is set. Missing attributes take defaults, except rot, without which
 * the angles stay as they are.
 */
#include "engine/content/Placement.h"

#include "engine/content/Node.h"
#include "engine/core/Strings.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {
namespace {

// Must list the names that place reads, since an object's attributes are checked against
// isPlacementAttribute.
constexpr std::string_view kAttributes[] = {"pos",  "rot",   "scale", "anchor",
                                            "size", "pivot", "margin"};

struct AnchorWord {
    std::string_view word;
    Vec2 min; ///< Negative on an axis that the word leaves alone.
    Vec2 max;
};

constexpr AnchorWord kAnchorWords[] = {
    {"center", {-1, -1}, {}},    {"left", {0, -1}, {0, 0}}, {"right", {1, -1}, {1, 0}},
    {"bottom", {-1, 0}, {0, 0}}, {"top", {-1, 1}, {0, 1}},  {"wide", {0, -1}, {1, 0}},
    {"tall", {-1, 0}, {0, 1}},   {"fill", {0, 0}, {1, 1}},
};

void applyAnchorWord(Anchoring& anchoring, std::string_view word, const Node& node) {
    const AnchorWord* found = std::ranges::find(kAnchorWords, word, &AnchorWord::word);
    if (found == std::end(kAnchorWords))
        node.fail(fmt::format("\"{}\" is no anchor", word));
    for (int axis = 0; axis < 2; ++axis) {
        // Words set just the axes they speak about, so they combine: "left top" takes x 0 from the
        // first and y 1 from the second, which puts the pivot at (0, 1). "center" touches neither
        // axis and leaves the defaults.
        if (found->min[axis] < 0)
            continue;
        anchoring.min[axis] = found->min[axis];
        anchoring.max[axis] = found->max[axis];
        anchoring.pivot[axis] = (found->min[axis] + found->max[axis]) / 2;
    }
}

Anchoring readAnchoring(const Node& node) {
    Anchoring anchoring;
    const std::string text = node.get("anchor", std::string());
    const auto parts = words(text);
    // The first part decides the form: words if it is no number, else four numbers for two
    // corners, or one point for both. Numbers leave the pivot at its default, unlike words.
    if (parts.empty() || !parseNumber<float>(parts[0])) {
        for (const std::string_view word : parts)
            applyAnchorWord(anchoring, word, node);
    } else if (parts.size() == 4) {
        const Vec4 corners = node.get<Vec4>("anchor");
        anchoring.min = {corners.x, corners.y};
        anchoring.max = {corners.z, corners.w};
    } else {
        anchoring.min = anchoring.max = node.get<Vec2>("anchor");
    }
    // Comes after the words, so that a given pivot replaces theirs.
    anchoring.pivot = node.get("pivot", anchoring.pivot);
    anchoring.extra = node.get("size", Vec2(0));
    return anchoring;
}

/// Left, top, right, bottom; two numbers are the sides, then top and bottom.
Vec4 readMargin(const Node& node) {
    if (words(node.get("margin")).size() != 2)
        return node.get<Vec4>("margin");
    const Vec2 both = node.get<Vec2>("margin");
    return {both, both};
}

/// A margin insets a stretched axis, and keeps an object away from the edge that it is anchored to.
void applyMargin(Anchoring& anchoring, Vec3& position, Vec4 margin) {
    const Vec2 low{margin.x, margin.w};
    const Vec2 high{margin.z, margin.y};
    for (int axis = 0; axis < 2; ++axis) {
        const bool isStretched = anchoring.min[axis] != anchoring.max[axis];
        const float share = isStretched ? anchoring.pivot[axis] : anchoring.min[axis];
        // On an axis stretched around pivot 0.5, margins of 10 low and 30 high move the position
        // by 10 * 0.5 - 30 * 0.5 = -10 and set extra to -40, replacing any size there. On an axis
        // anchored at 1 only the high margin counts, and moves it by -30.
        position[axis] += low[axis] * (1 - share) - high[axis] * share;
        if (isStretched)
            anchoring.extra[axis] = -low[axis] - high[axis];
    }
}

Vec3 readVector(const Node& node, std::string_view name, Vec3 value) {
    // Parses over the default, so whatever parseValue leaves untouched keeps it.
    if (const std::string* text = node.find(name))
        node.explain(name, [&] { parseValue(value, *text); });
    return value;
}

} // namespace

void place(Object& object, const Node& node) {
    Anchoring anchoring = readAnchoring(node);
    Vec3 position = readVector(node, "pos", Vec3(0));
    if (node.find("margin"))
        applyMargin(anchoring, position, readMargin(node));
    object.setAnchoring(anchoring);
    object.setLocalPosition(position);
    object.setLocalScale(readVector(node, "scale", Vec3(1)));
    // A single number is a turn about kForward; anything else is read as three angles.
    if (const std::string* angles = node.find("rot"))
        object.setLocalAngles(words(*angles).size() == 1 ? kForward * node.get<float>("rot")
                                                         : node.get<Vec3>("rot"));
}

bool isPlacementAttribute(std::string_view name) {
    return std::ranges::count(kAttributes, name) > 0;
}

} // namespace engine
