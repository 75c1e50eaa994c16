/*
 * Finds the nearest solid along a ray, and steps all live colliders and bodies in the Finish
 * phase.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Body.h"
#include "engine/scene/Time.h"

namespace engine {

std::optional<RayHit> Physics::raycast(Vec3 origin, Vec3 direction, float reach, LayerMask mask) {
    const Vec3 end = origin + direction * reach;
    Collider* nearest = nullptr;
    overlapBox({glm::min(origin, end), glm::max(origin, end)}, mask, [&](Collider& collider) {
        if (collider.isTrigger)
            return;
        if (const auto distance = collider.shape().raycast(origin, direction);
            distance && *distance <= reach) {
            // Shortens the reach, so that a later collider counts only if it is hit no farther
            // away.
            reach = *distance;
            nearest = &collider;
        }
    });
    if (!nearest)
        return std::nullopt;
    return RayHit{*nearest, origin + direction * reach, reach};
}

void Physics::onPhase(Phase phase) {
    if (phase != Phase::Finish)
        return;
    // Colliders go first, so that the bodies advance among this frame's shapes and motions;
    // reports wait until every body has advanced.
    colliders_.forEach([](Collider& collider) { collider.follow(); });
    bodies_.forEach([](Body& body) { body.advance(Time::delta()); });
    bodies_.forEach([](Body& body) { body.report(); });
}

} // namespace engine
