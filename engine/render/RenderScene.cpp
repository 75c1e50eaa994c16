/*
 * Keeps track of stages, finds the one above an object, and works out placements relative to an
 * ancestor.
 */
#include "engine/render/RenderScene.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {

void RenderScene::addStage(const Object& stage) {
    // Keeps the pointers sorted by address, which the binary search in stageOf relies on.
    stages_.insert(std::ranges::lower_bound(stages_, &stage), &stage);
}

void RenderScene::removeStage(const Object& stage) {
    std::erase(stages_, &stage);
}

const Object* RenderScene::stageOf(const Object& object) const {
    if (stages_.empty())
        return nullptr;
    // Starts at the parent, so a stage belongs to the stage above it, not to itself.
    const Object* above = object.parent().get();
    while (above && !std::ranges::binary_search(stages_, above))
        above = above->parent().get();
    return above;
}

Mat4 placementIn(const Object* ancestor, const Object& object) {
    if (!ancestor)
        return object.worldMatrix();
    if (&object == ancestor)
        return Mat4(1);
    const Mat4 turn = glm::mat4_cast(object.localRotation());
    const Vec3 scale = object.localScale();
    const Mat4 local{turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z,
                     Vec4(object.localPosition(), 1)};
    // Climbs until it meets the ancestor, so the object must lie below it; the ancestor's own
    // placement is left out.
    return placementIn(ancestor, *object.parent()) * local;
}

} // namespace engine
