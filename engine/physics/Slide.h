#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"

#include <vector>

namespace engine {

/// One frame's motion of a box among moving solids. Floors, ceilings and side walls deflect it,
/// and it steps onto low ledges. Nothing stops it along z: it passes through what it meets head-on.
class Slide {
public:
    /// Takes out of `solids` those that the box passes through, and adds to `contacts`.
    Slide(const Bounds& box, float stepHeight, std::vector<Collider*>& solids,
          std::vector<Contact>& contacts)
        : box_(box), stepHeight_(stepHeight), solids_(solids), contacts_(contacts) {}

    void run(Vec3 motion);
    /// Drops onto ground that is at most a step below, so that a slope is run down, not hopped.
    void keepToGround();
    /// Adds what the box rests against, and gives every contact its place in the world.
    void finish();

    const Bounds& box() const { return box_; }

    static bool isFloor(Vec3 normal) { return normal.y > kSteepest; }

private:
    static constexpr float kSteepest = 0.5f;

    struct Hit {
        Collider* solid;
        Impact impact;
    };

    /// The box in the frame of a solid that has already made its whole motion.
    Bounds seenFrom(const Collider& solid) const;
    void leaveOverlaps();
    std::optional<Hit> firstHit(Vec3 motion) const;
    Vec3 deflect(Collider& solid, Vec3 normal, Vec3 motion);
    bool stepOnto(Collider& solid, const Bounds& sunk);
    void touch(Collider& solid, Vec3 normal);

    Bounds box_;
    float stepHeight_;
    float timeLeft_ = 1;
    std::vector<Collider*>& solids_;
    std::vector<Contact>& contacts_;
};

} // namespace engine
