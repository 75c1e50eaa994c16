#pragma once

#include "engine/content/Node.h"
#include "engine/render/Geometry.h"
#include "tools/packer/model/Surface.h"

#include <optional>

namespace packer {

/// How the shapes of a recipe are painted and cut. Each element starts from its parent's.
struct Finish {
    static constexpr std::string_view kAttributes =
        "color top edge gradient glow additive rim tint smooth twoSided omit ground slice detail";

    engine::Color color;
    std::optional<engine::Color> top;
    std::optional<engine::Color> edge;
    std::optional<Vec2> gradient; ///< The heights of `color` and `top`; else the shape's own.
    float glow = 0;
    bool additive = false;
    float rim = 0;
    bool tint = false;
    std::optional<bool> smooth;
    bool twoSided = false;
    std::vector<Vec3> omit;
    float ground = 0;
    float slice = 10;
    float detail = 1;

    Finish with(const engine::Node& node) const;

    bool isTranslucent() const;
    /// Removes what is never seen, and cuts where the ground's shade and the world's bend need it.
    void trim(Surface& surface) const;
    /// `bounds` are those of the corner's shape.
    engine::Vertex paint(const Corner& corner, const engine::Bounds& bounds) const;
};

/// Reads "x", "+x", "-y" and so on.
Vec3 axisNamed(const engine::Node& node, std::string_view name);

} // namespace packer
