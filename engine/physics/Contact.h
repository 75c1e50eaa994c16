#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;

/// A meeting of two colliders. The places are those of the moment they met, carried along with
/// the body to where it is now.
struct Contact {
    Ref<Collider> other;
    Vec3 point{0};
    Vec3 normal{0}; ///< Points out of the other collider.
    Vec3 otherCenter{0};
};

/// A component that also derives from this hears of the meetings of its object's Body or Collider.
/// Within a frame every beginning comes before any end.
class ContactListener {
public:
    virtual void onContactBegin(const Contact&) {}
    /// Also when the other was switched off, but not when it was destroyed.
    virtual void onContactEnd(Collider& /*other*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace engine
