/*
 * Moves a body through the world one step at a time and tells listeners what it began or ceased to
 * touch. Between steps the game may set the object's position freely; advance() takes the
 * difference from where the body last settled as a wish, adds the fall, and lets nearby solids cut
 * it short. It leaves the contacts of this step and the previous one side by side, and report()
 * compares them, so it belongs once after each advance().
 */
#include "engine/physics/Body.h"

#include "engine/content/Register.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Slide.h"

namespace engine {

COMPONENT(Body, Component) {
    FIELDS(useGravity, isKinematic, gravity, stepHeight, meets, velocity);
}

namespace {

template <class Tell>
void tellListeners(Object& object, Tell&& tell) {
    // Liveness is tested just before the call, so a component that an earlier listener switched
    // off is passed over.
    for (Component& component : object.components())
        if (auto* listener = dynamic_cast<ContactListener*>(&component);
            listener && component.isLive())
            guarded(component.type().name(), [&] { tell(*listener); });
}

// Compares colliders alone: a contact whose point or normal has moved is still the same one.
bool holds(const std::vector<Contact>& contacts, Ref<Collider> other) {
    return std::ranges::count(contacts, other, &Contact::other) > 0;
}

} // namespace

Vec3 Body::position() const {
    return object().position();
}

// Leaves settled_ behind, so the next advance() sweeps the way there and solids can stop it.
void Body::movePosition(Vec3 position) {
    object().setPosition(position);
}

void Body::teleport(Vec3 position) {
    object().setPosition(position);
    // With no distance left to sweep, nothing in between is touched.
    settled_ = position;
    ground_ = {};
}

void Body::onEnable() {
    collider_ = object().getBelow<Collider>();
    isNew_ = true;
    // Emptied so that whatever is still touched counts as a new beginning.
    contacts_.clear();
    triggers_.clear();
    physics().bodies_.join(*this, seat_);
}

void Body::onDisable() {
    physics().bodies_.leave(seat_);
}

void Body::advance(float seconds) {
    std::swap(contacts_, oldContacts_);
    std::swap(triggers_, oldTriggers_);
    contacts_.clear();
    triggers_.clear();
    if (std::exchange(isNew_, false))
        settled_ = position();
    Vec3 motion = position() - settled_ + fall(seconds);
    if (collider_ && collider_->isLive()) {
        // The bounds are those at the place the game asked for, so they are moved back to where
        // the sweep starts.
        const Bounds box = shifted(collider_->bounds(), settled_ - position());
        gatherNear(box, motion);
        motion = slide(box, motion);
        // Uses the motion that the solids allowed, so a trigger behind a wall is not entered.
        crossTriggers(box, motion);
    }
    // A move that nothing disturbed must arrive exactly, since the game compares it to its target.
    constexpr float kRounding = 1e-4f;
    const Vec3 target = settled_ + motion;
    const auto isSame = glm::lessThan(glm::abs(target - position()), Vec3(kRounding));
    // Axes within the rounding keep the game's own value, and the others take the target's.
    if (!glm::all(isSame))
        object().setPosition(glm::mix(target, position(), isSame));
    // Read back instead of copied from target, or the rounding kept above would count as motion in
    // the next step.
    settled_ = position();
}

Vec3 Body::fall(float seconds) {
    if (isKinematic || isSleeping_)
        return Vec3(0);
    const Vec3 before = velocity;
    if (useGravity)
        velocity.y -= gravity * seconds;
    // The mean of both speeds is exact under constant gravity: from rest, with gravity 10 and 0.1
    // s, the speed becomes -1 and the fall is 0.05.
    return (before + velocity) * 0.5f * seconds;
}

void Body::gatherNear(const Bounds& box, Vec3 motion) {
    constexpr float kDeflectionRoom = 1;
    const Bounds path = grown(box.joined(shifted(box, motion)), stepHeight + kDeflectionRoom);
    nearSolids_.clear();
    nearTriggers_.clear();
    physics().colliders_.forEach([&](Collider& other) {
        const Bounds& now = other.shape().bounds;
        // Covers the other collider's place before its motion as well as after, so one that moves
        // fast is not missed.
        if (!overlap(path, now.joined(shifted(now, -other.motion()))) || collider_ == other ||
            !meets.holds(other.object().layer))
            return;
        if (other.isTrigger)
            nearTriggers_.push_back(&other);
        else if (!isKinematic)
            nearSolids_.push_back(&other);
    });
}

Vec3 Body::slide(const Bounds& box, Vec3 motion) {
    Slide slide(box, stepHeight, nearSolids_, contacts_);
    slide.run(motion);
    // ground_ is still the previous step's here. A rising body is left alone, so that it can leave
    // the floor.
    if (ground_ && useGravity && motion.y < 0)
        slide.keepToGround();
    slide.finish();
    const auto floor = std::ranges::find_if(contacts_, Slide::isFloor, &Contact::normal);
    ground_ = floor != contacts_.end() ? floor->other : Ref<Collider>();
    if (ground_)
        velocity.y = std::max(velocity.y, 0.0f);
    return slide.box().min - box.min;
}

void Body::crossTriggers(const Bounds& box, Vec3 motion) {
    for (Collider* trigger : nearTriggers_)
        if (trigger->shape().sweep(shifted(box, trigger->motion()), motion - trigger->motion()))
            triggers_.emplace_back(trigger);
}

void Body::report() {
    if (!collider_)
        return;
    reportBeginnings();
    reportEnds();
}

// These two walk by position, because a listener may switch this body off and on.

void Body::reportBeginnings() {
    for (size_t i = 0; i < contacts_.size(); ++i) {
        // A copy, because a listener that switches the body off and on empties the list.
        const Contact contact = contacts_[i];
        if (holds(oldContacts_, contact.other) || !contact.other->isLive())
            continue;
        const Contact mirrored{collider_, contact.point, -contact.normal, position()};
        tellListeners(object(), [&](auto& each) { each.onContactBegin(contact); });
        tellListeners(contact.other->object(), [&](auto& each) { each.onContactBegin(mirrored); });
    }
    for (size_t i = 0; i < triggers_.size(); ++i) {
        Collider& trigger = *triggers_[i];
        if (std::ranges::count(oldTriggers_, Ref(trigger)) > 0 || !trigger.isLive())
            continue;
        tellListeners(object(), [&](auto& each) { each.onTriggerEnter(trigger); });
        tellListeners(trigger.object(), [&](auto& each) { each.onTriggerEnter(*collider_); });
    }
}

void Body::reportEnds() {
    const auto tellBoth = [&](Collider& other, void (ContactListener::*end)(Collider&)) {
        tellListeners(object(), [&](auto& each) { (each.*end)(other); });
        tellListeners(other.object(), [&](auto& each) { (each.*end)(*collider_); });
    };
    // The old lists can be walked directly, since switching the body off and on leaves them alone.
    // A collider that is gone gets no end.
    for (const Contact& old : oldContacts_)
        if (old.other && !holds(contacts_, old.other))
            tellBoth(*old.other, &ContactListener::onContactEnd);
    for (const Ref<Collider>& old : oldTriggers_)
        if (old && std::ranges::count(triggers_, old) == 0)
            tellBoth(*old, &ContactListener::onTriggerExit);
}

} // namespace engine
