// Bakes <model>: walks the recipe, places each shape, paints it and welds the result.

#include "engine/render/Model.h"
#include "tools/packer/Baker.h"
#include "tools/packer/model/Finish.h"
#include "tools/packer/model/Shape.h"

#include <unordered_map>

namespace packer {
namespace {

using engine::Node;

constexpr std::string_view kPlacement = "name pos at rot scale axis face mirror";

/// Gathers triangles, sharing the vertices that are alike.
class Welder {
public:
    void add(const Surface& surface, const Finish& finish) {
        const engine::Bounds bounds = surface.bounds();
        // Polygons are convex, so a fan from corner 0 fills them: a quad gives 0 1 2 and 0 2 3.
        for (const Polygon& polygon : surface.polygons)
            for (size_t i = 2; i < polygon.size(); ++i)
                for (const size_t corner : {size_t(0), i - 1, i})
                    geometry.indices.push_back(indexOf(finish.paint(polygon[corner], bounds)));
    }

    engine::Geometry geometry;

private:
    std::uint32_t indexOf(engine::Vertex vertex) {
        constexpr float kGrid = 4096;
        // The key is the vertex's bytes, so alike positions must match bit for bit: they snap to a
        // grid of 1/4096, and adding 0 turns -0 into +0. The normal and the rest are compared
        // unrounded.
        vertex.position = glm::round(vertex.position * kGrid) / kGrid + 0.0f;
        const std::string key(reinterpret_cast<const char*>(&vertex), sizeof vertex);
        // The size is read before the vertex is appended, so it is the index of a new one; for a
        // known key emplace yields the older index.
        const auto [entry, isNew] = known_.emplace(key, geometry.vertices.size());
        if (isNew)
            geometry.vertices.push_back(vertex);
        return entry->second;
    }

    std::unordered_map<std::string, std::uint32_t> known_;
};

Mat4 turning(Vec3 degrees) {
    return glm::mat4_cast(engine::fromEuler(degrees));
}

/// `axis` lays a shape's y along another axis; `face` turns its -z side to face one.
Mat4 orientation(const Node& node) {
    const Vec3 axis = axisNamed(node, node.get("axis", std::string("y")));
    const Vec3 face = axisNamed(node, node.get("face", std::string("-z")));
    // The right-hand turn acts first. Axis x turns by -90 degrees about z, which takes y to x;
    // face x then turns by -90 about y, which takes -z to x.
    return turning({face.y * 90, face.z > 0 ? 180 : face.x * -90, 0}) *
           turning({axis.y < 0 ? 180 : axis.z * 90, 0, axis.x * -90});
}

Mat4 placement(const Node& node) {
    // Read from the right: scale, turn, then move. `pos` wins over `at` when both are given.
    return moving(node.get("pos", node.get("at", Vec3(0)))) * turning(node.get("rot", Vec3(0))) *
           scaling(node.get("scale", Vec3(1)));
}

/// The element's placements in its parent: one, doubled for each axis that it is mirrored in.
std::vector<Mat4> placements(const Node& node) {
    std::vector<Mat4> all{placement(node)};
    // Walks a copy, as push_back may move the list that is being read. Mirroring in x scales by
    // (-1, 1, 1) after the placement, so it reflects through the parent's origin; x and z together
    // give four.
    for (const std::string& name : node.get("mirror", std::vector<std::string>()))
        for (const Mat4& each : std::vector(all))
            all.push_back(scaling(1.0f - glm::abs(axisNamed(node, name)) * 2.0f) * each);
    return all;
}

Surface surfaceOf(const Node& node, const Finish& finish) {
    const Shape& shape = Shape::of(node);
    node.allowOnly(fmt::format("{} {} {}", kPlacement, Finish::kAttributes, shape.attributes));
    Surface surface = shape.make({node, finish.detail});
    if (!finish.smooth.value_or(node.tag != "rock"))
        surface.facet();
    if (finish.twoSided)
        surface.addBacks();
    surface.transform(orientation(node));
    // With `at` the lowest point rests on the given place: a cylinder of height 2 reaches down to
    // -1 and is raised by 1. This is measured after the orientation, but before `rot` and `scale`.
    if (node.find("at") && node.tag != "shadow")
        surface.transform(moving(-engine::kUp * surface.bounds().min.y));
    return surface;
}

class Recipe {
public:
    // Matrices multiply from the outside in. Children are baked again for each mirrored placement,
    // so three shapes under two mirror axes give twelve.
    void addGroup(const Node& group, const Mat4& outer, const Finish& inherited) {
        group.allowOnly(fmt::format("{} {}", kPlacement, Finish::kAttributes));
        const Finish finish = inherited.with(group);
        for (const Mat4& own : placements(group)) {
            for (const Node& child : group.children) {
                const auto add = child.tag == "group" ? &Recipe::addGroup : &Recipe::addShape;
                child.explain(child.tag, [&] {
                    (this->*add)(child, outer * own * orientation(group), finish);
                });
            }
        }
    }

    std::string bytes() const {
        return engine::Model::bytesOf(solid_.geometry, translucent_.geometry);
    }

private:
    void addShape(const Node& node, const Mat4& outer, const Finish& inherited) {
        const Finish finish = inherited.with(node);
        const Surface shape = surfaceOf(node, finish);
        for (const Mat4& own : placements(node)) {
            Surface surface = shape;
            surface.transform(outer * own);
            // Trimming sees the surface in the model's space, and Welder::add measures the bounds
            // for the paint afterwards.
            finish.trim(surface);
            (finish.isTranslucent() ? translucent_ : solid_).add(surface, finish);
        }
    }

    Welder solid_;
    Welder translucent_;
};

const Baker modelBaker("model", [](const Node& node) {
    Recipe recipe;
    // The root is read as a group, so its own placement and finish apply to the whole model.
    recipe.addGroup(node, Mat4(1), {});
    return recipe.bytes();
});

} // namespace
} // namespace packer
