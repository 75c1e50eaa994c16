/*
 * Caches a collider's world shape, renewed by each follow() together with how far the centre
 * moved; until the first follow() after enabling, shape() measures afresh instead.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Register.h"
#include "engine/physics/Physics.h"

namespace engine {

COMPONENT(Collider, Component) {
    FIELDS(form, center, size, radius, isTrigger, climbable);
}

const Shape& Collider::shape() const {
    if (isNew_)
        shape_ = measure();
    return shape_;
}

void Collider::onEnable() {
    isNew_ = true;
    motion_ = Vec3(0);
    physics().colliders_.join(*this, seat_);
}

void Collider::onDisable() {
    physics().colliders_.leave(seat_);
}

Shape Collider::measure() const {
    const Mat4& place = object().worldMatrix();
    return form == ColliderForm::Box ? Shape::box(place, center, size)
                                     : Shape::sphere(place, center, radius);
}

void Collider::follow() {
    const Vec3 before = shape_.center;
    shape_ = measure();
    // The first time, the old centre is unset or dates from before the collider was switched off,
    // so it must not count as motion.
    motion_ = std::exchange(isNew_, false) ? Vec3(0) : shape_.center - before;
}

} // namespace engine
