#pragma once

#include "engine/content/Node.h"
#include "tools/packer/model/Surface.h"

namespace packer {

/// An element of a recipe, with the detail that it inherits.
struct Part {
    const engine::Node& node;
    float detail;

    float number(std::string_view name, float fallback) const { return node.get(name, fallback); }
    /// Its attribute "sides", or else `usual` scaled by the detail.
    int sides(int usual) const;
    /// Its attribute "points"; fails with fewer than `least`.
    template <class Point>
    std::vector<Point> points(size_t least) const {
        auto list = node.get<std::vector<Point>>("points");
        if (list.size() < least)
            node.fail(fmt::format("<{}> needs {} points or more", node.tag, least));
        return list;
    }
};

/// A kind of element in recipes. It registers itself from the file that makes it.
struct Shape {
    using Make = Surface (*)(const Part&);

    /// `attributes` are its own, between blanks.
    Shape(std::string_view tag, std::string_view attributes, Make make);

    /// Fails for an element that is no shape.
    static const Shape& of(const engine::Node& node);

    std::string_view attributes;
    Make make;
};

/// The point of the unit circle at that share of a full turn.
Vec2 onCircle(float turns);
Mat4 scaling(Vec3 factors);
Mat4 moving(Vec3 offset);

} // namespace packer
