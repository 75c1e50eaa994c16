#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace engine {

/// Makes its object fall, and meet colliders with the upright box around the first Collider on or
/// below it. Whatever moves the object, the motion is swept (see Slide), except for teleport().
class Body : public Component {
public:
    bool useGravity = true;
    /// Neither falls nor meets solids, but still enters triggers.
    bool isKinematic = false;
    float gravity = 9.81f;
    float stepHeight = 0;
    LayerMask meets;
    Vec3 velocity{0};

    Vec3 position() const;
    void movePosition(Vec3 position);
    void teleport(Vec3 position);

    /// A sleeping body keeps its velocity, but neither falls nor moves by it.
    void sleep() { isSleeping_ = true; }
    void wakeUp() { isSleeping_ = false; }
    bool isSleeping() const { return isSleeping_; }

    /// What it stands on, if anything.
    Ref<Collider> ground() const { return ground_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;

    void advance(float seconds);
    Vec3 fall(float seconds);
    void gatherNear(const Bounds& box, Vec3 motion);
    Vec3 slide(const Bounds& box, Vec3 motion);
    void crossTriggers(const Bounds& box, Vec3 motion);

    void report();
    void reportBeginnings();
    void reportEnds();

    Ref<Collider> collider_;
    Ref<Collider> ground_;
    Vec3 settled_{0}; ///< Where the last frame left the object.
    bool isNew_ = true;
    bool isSleeping_ = false;
    Seat seat_;

    std::vector<Contact> contacts_, oldContacts_;
    std::vector<Ref<Collider>> triggers_, oldTriggers_;
    std::vector<Collider*> nearSolids_, nearTriggers_; ///< Kept only for their memory.
};

} // namespace engine
