/*
 * Mixes the tracks that move one property. In each shown frame gather adds the tracks to sum_,
 * then apply lays the sum over the rest value, blends it from the start of the fade, writes it and
 * clears the sum. Text is the exception: gather writes it directly.
 */
#include "engine/animation/Channel.h"

#include "engine/content/Fields.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Property = Track::Property;

Vec4 pack(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quat unpack(Vec4 numbers) {
    // Vec4 holds x, y, z, w, but the quaternion's constructor takes w first.
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

Ref<Entity> componentOf(Object& object, const ComponentType& type) {
    for (Component& component : object.components())
        if (component.type().isA(type))
            return {component};
    throw Error("{} has no {}", object.name, type.name());
}

} // namespace

Ref<Entity> Channel::findTarget(Object& root, const Track& track) {
    const Ref<Object> object = track.objectName.empty() ? root : root.find(track.objectName);
    if (!object && !track.isOptional)
        throw Error("there is no object named \"{}\" below {}", track.objectName, root.name);
    return object && track.component ? componentOf(*object, *track.component) : Ref<Entity>(object);
}

void Channel::beginFade() {
    // The rest value is kept, so a new clip builds on the original value and not on the pose it
    // interrupts.
    fadeStart_.reset();
    shownKey_.reset();
}

void Channel::gather(const Track& track, float fraction) {
    if (!target_)
        return;
    const Vec4 value = track.valueAt(fraction);
    // Text leaves before a rest value is read, so apply never fades it or puts it back.
    if (property_ == Property::Text)
        return flip(track, size_t(value.x));
    // Must be read before the first write, or an animated value would be taken for rest.
    if (!rest_)
        rest_ = read();
    const Vec4 sum = sum_.value_or(neutral(*rest_));
    isAbsolute_ |= track.isAbsolute;
    // Waves, positions and rotations add up, and scales multiply. For the other properties a track
    // that is not a wave replaces what was gathered, so the last one wins.
    if (track.wave || property_ == Property::Position || property_ == Property::Rotation)
        sum_ = sum + value;
    else
        sum_ = property_ == Property::Scale ? sum * value : value;
}

void Channel::apply(float weight) {
    // With no sum the goal is rest. From 4 towards a rest of 0, a weight of 0.25 writes 3 and the
    // channel stays away from rest; at weight 1 it writes 0, and later frames leave the property
    // to other code.
    if (target_ && rest_ && (sum_ || isAwayFromRest_)) {
        const Vec4 start = fadeStart_ ? *fadeStart_ : read();
        fadeStart_ = start;
        write(blended(start, sum_ ? combined(*rest_, *sum_) : *rest_, weight));
        isAwayFromRest_ = sum_ || weight < 1;
    }
    sum_.reset();
    isAbsolute_ = false;
}

void Channel::flip(const Track& track, size_t key) {
    // A text is parsed only when its key changes, not every frame.
    if (std::exchange(shownKey_, key) == key)
        return;
    auto& component = static_cast<Component&>(*target_);
    field_->ops->parse(field_->address(component), track.texts[key],
                       {service<Library>(), &component.object()});
}

Vec4 Channel::neutral(Vec4 rest) const {
    // A field starts from its rest value, so a wave of 0.2 over 0.5 gives 0.7, which combined
    // returns without adding rest again.
    return field_ ? rest : Vec4(property_ == Property::Scale ? 1 : 0);
}

Vec4 Channel::combined(Vec4 rest, Vec4 sum) const {
    // Rotation tracks are summed as Euler angles and only then turned into a quaternion, applied
    // in the rest rotation's own axes.
    if (property_ == Property::Rotation)
        return pack((isAbsolute_ ? kNoRotation : unpack(rest)) * fromEuler(sum));
    if (isAbsolute_ || field_ || property_ == Property::Active)
        return sum;
    // Scale tracks of 1.5 and 2 sum to 3, which makes a rest scale of 2 into 6.
    return property_ == Property::Scale ? rest * sum : rest + sum;
}

Vec4 Channel::blended(Vec4 start, Vec4 goal, float weight) const {
    // Active has no halfway value, so it switches at once, even during a fade.
    if (weight >= 1 || property_ == Property::Active)
        return goal;
    if (property_ == Property::Rotation)
        return pack(glm::slerp(unpack(start), unpack(goal), weight));
    return glm::mix(start, goal, weight);
}

Vec4 Channel::read() const {
    switch (property_) {
    case Property::Position:
        return toVec4(object().localPosition());
    case Property::Rotation:
        return pack(object().localRotation());
    case Property::Scale:
        return toVec4(object().localScale());
    case Property::Active:
        return toVec4(object().isActive());
    case Property::Color:
        return toVec4(field<Color>());
    case Property::Alpha:
        return toVec4(field<Color>().a);
    default:
        return toVec4(field<float>());
    }
}

void Channel::write(Vec4 value) const {
    switch (property_) {
    case Property::Position:
        return object().setLocalPosition(value);
    case Property::Rotation:
        return object().setLocalRotation(unpack(value));
    case Property::Scale:
        return object().setLocalScale(Vec3(value));
    case Property::Active:
        return object().setActive(value.x != 0);
    case Property::Color:
        field<Color>() = fromVec4<Color>(value);
        return;
    default:
        (property_ == Property::Alpha ? field<Color>().a : field<float>()) = value.x;
    }
}

} // namespace engine
