#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <limits>

namespace engine {

class Body;

struct RayHit {
    Collider& collider;
    Vec3 point;
    float distance;
};

/// Moves the bodies and answers questions about the live colliders.
///
/// The track moves every frame, so the bodies do too: after the late calls, just before drawing.
/// What is drawn is therefore smooth and already clear of the ground, with nothing to interpolate.
class Physics : public System {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::max();

    /// The nearest solid along a unit direction, leaving out any that the ray starts in.
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float reach = kUnlimited,
                                  LayerMask mask = {});

    /// Visits each solid and trigger that reaches into the sphere. `visit` may switch objects off.
    template <class Visit>
    void overlapSphere(Vec3 center, float radius, LayerMask mask, Visit&& visit) {
        overlapBox(grown({center, center}, radius), mask, [&](Collider& collider) {
            if (glm::distance(collider.shape().closestPoint(center), center) <= radius)
                visit(collider);
        });
    }

    /// The same for each whose bounds reach into the box.
    template <class Visit>
    void overlapBox(const Bounds& box, LayerMask mask, Visit&& visit) {
        colliders_.forEach([&](Collider& collider) {
            if (overlap(collider.shape().bounds, box) && mask.holds(collider.object().layer))
                visit(collider);
        });
    }

    void onPhase(Phase phase) override;

private:
    friend class Body;
    friend class Collider;

    Roster<Collider> colliders_;
    Roster<Body> bodies_;
};

inline Physics& physics() {
    return service<Physics>();
}

} // namespace engine
