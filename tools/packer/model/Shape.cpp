/*
 * Keeps the table in which Shape objects enter themselves by tag and Shape::of finds them again,
 * with helpers for counting sides, circle points and matrices.
 */
#include "tools/packer/model/Shape.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <map>

namespace packer {
namespace {

constexpr int kMostSides = 96;

std::map<std::string_view, const Shape*>& shapes() {
    // Built on first use, so it is ready for Shape constructors that run before this file's
    // globals.
    static std::map<std::string_view, const Shape*> byTag;
    return byTag;
}

} // namespace

int Part::sides(int usual) const {
    // A given `sides` is not scaled by the detail. A usual 10 becomes 5 at detail 0.5, and the
    // least, 3, at 0.2.
    return std::clamp(node.get("sides", engine::roundToInt(float(usual) * detail)), 3, kMostSides);
}

Shape::Shape(std::string_view tag, std::string_view attributes, Make make)
    : attributes(attributes), make(make) {
    shapes().emplace(tag, this);
}

const Shape& Shape::of(const engine::Node& node) {
    const auto found = shapes().find(node.tag);
    if (found == shapes().end())
        node.fail(fmt::format("<{}> is no shape", node.tag));
    return *found->second;
}

Vec2 onCircle(float turns) {
    const float angle = glm::two_pi<float>() * (turns - std::floor(turns));
    return {std::cos(angle), std::sin(angle)};
}

Mat4 scaling(Vec3 factors) {
    return glm::scale(Mat4(1), factors);
}

Mat4 moving(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

} // namespace packer
