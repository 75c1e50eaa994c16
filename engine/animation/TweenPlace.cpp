/*
 * Builds the tweens that animate an object's position, angles and scale. Each function here ends
 * in one of two templates, which bind a getter and a setter of Object into lambdas over Vec4 and
 * hand them to change(). Jumps, shakes, punches and the shortest-way rotation first make such a
 * tween and then replace its path with shaped(). The `to` that they pass on is therefore not
 * always a destination: the swinging effects read it as a reach and end where they started.
 */
#include "engine/animation/Tween.h"

#include <numbers>

namespace engine {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;
constexpr float kHalfTurn = std::numbers::pi_v<float>;
// The declared type picks the setter that takes a Vec3, which an `auto` template parameter could
// not do if the name were overloaded.
constexpr void (Object::*kSetScale)(Vec3) = &Object::setLocalScale;

/// Swings about the start, by up to `reach`. The axes swing at unrelated rates, which looks random.
auto swinging(float swings) {
    // The sine is 0 at progress 0 and the last factor is 0 at progress 1, so the object begins and
    // ends exactly at its start. With 10 swings, x passes through 8.7 half-waves and y through
    // 12.1.
    return [swings](Vec4 start, Vec4 reach, float progress) {
        constexpr Vec4 kRates{0.87f, 1.21f, 1, 1};
        return start + reach * glm::sin(kRates * (progress * swings * kHalfTurn)) * (1 - progress);
    };
}

} // namespace

// The getter's result type decides which vector the Vec4 is turned back into before the setter
// sees it. The target is dereferenced here, so it must refer to an object when the tween is made.
template <auto get, auto set>
Tween Tween::changeVector(Component* owner, Target target, Value to, float seconds) {
    Object* object = &*target.object;
    using Vector = decltype((object->*get)());
    return change(
        owner, object, [object] { return toVec4((object->*get)()); },
        [object](Vec4 value) { (object->*set)(Vector(value)); }, to, seconds);
}

template <auto get, auto set, int axis>
Tween Tween::changeAxis(Component* owner, Target target, float to, float seconds) {
    Object* object = &*target.object;
    // The whole vector is read afresh at each write, so the other axes keep what anything else
    // gave them meanwhile. This lets a tween of x and a tween of y run on one object together.
    const auto write = [object](Vec4 value) {
        Vec3 vector = (object->*get)();
        vector[axis] = value.x;
        (object->*set)(vector);
    };
    // The number travels in x of the Vec4, whichever axis it is for; that is why `write` reads
    // value.x.
    return change(
        owner, object, [object] { return toVec4((object->*get)()[axis]); }, write, to, seconds);
}

Tween Tween::move(Component* owner, Target target, Vec3 to, float seconds) {
    return changeVector<&Object::position, &Object::setPosition>(owner, target, to, seconds);
}

Tween Tween::moveX(Component* owner, Target target, float to, float seconds) {
    return changeAxis<&Object::position, &Object::setPosition, kX>(owner, target, to, seconds);
}

Tween Tween::moveY(Component* owner, Target target, float to, float seconds) {
    return changeAxis<&Object::position, &Object::setPosition, kY>(owner, target, to, seconds);
}

Tween Tween::moveLocal(Component* owner, Target target, Vec3 to, float seconds) {
    return changeVector<&Object::localPosition, &Object::setLocalPosition>(owner, target, to,
                                                                           seconds);
}

Tween Tween::moveAnchored(Component* owner, Target target, Vec2 to, float seconds) {
    return changeVector<&Object::anchoredPosition, &Object::setAnchoredPosition>(owner, target, to,
                                                                                 seconds);
}

Tween Tween::moveLocalX(Component* owner, Target target, float to, float seconds) {
    return changeAxis<&Object::localPosition, &Object::setLocalPosition, kX>(owner, target, to,
                                                                             seconds);
}

Tween Tween::moveLocalY(Component* owner, Target target, float to, float seconds) {
    return changeAxis<&Object::localPosition, &Object::setLocalPosition, kY>(owner, target, to,
                                                                             seconds);
}

Tween Tween::jump(Component* owner, Target target, Vec3 to, float height, float seconds) {
    // The added term peaks halfway, where 4 * 0.5 * 0.5 is 1, so `height` is the greatest rise
    // above the straight line. With a height of 2, a quarter of the way adds 1.5. Linear easing
    // keeps t even in time, which makes the rise and fall symmetrical.
    const auto arc = [height](Vec4 start, Vec4 end, float t) {
        return glm::mix(start, end, t) + toVec4(kUp) * (4 * height * t * (1 - t));
    };
    return move(owner, target, to, seconds).ease(Ease::Linear).shaped(arc);
}

Tween Tween::scale(Component* owner, Target target, Value to, float seconds) {
    return changeVector<&Object::localScale, kSetScale>(owner, target, to, seconds);
}

Tween Tween::scaleX(Component* owner, Target target, float to, float seconds) {
    return changeAxis<&Object::localScale, kSetScale, kX>(owner, target, to, seconds);
}

Tween Tween::rotate(Component* owner, Target target, Vec3 to, float seconds) {
    // Takes whole turns out of the way on each axis, leaving at most half a turn. From 350 to 10
    // the way is -340, which rounds to -1 turn and becomes 20, so the angle ends at 370, the same
    // direction as 10.
    return spin(owner, target, to, seconds).shaped([](Vec4 start, Vec4 end, float progress) {
        constexpr float kTurn = 360;
        const Vec4 way = end - start;
        return start + (way - kTurn * glm::round(way / kTurn)) * progress;
    });
}

// Passes the angles on unwrapped, so 720 stays 720. From 0, rotate() would reduce that to a way of
// 0 and not move.
Tween Tween::spin(Component* owner, Target target, Vec3 to, float seconds) {
    return changeVector<&Object::localAngles, &Object::setLocalAngles>(owner, target, to, seconds);
}

// The strength goes in as the destination and reaches the shape as its `reach`. Vibrato counts
// half-waves per second, before the rates of the axes: 10 over 0.5 seconds gives 5.
Tween Tween::shake(Component* owner, Target target, Vec3 strength, float seconds, int vibrato) {
    return moveLocal(owner, target, strength, seconds)
        .ease(Ease::Linear)
        .shaped(swinging(float(vibrato) * seconds));
}

Tween Tween::shakeRotation(Component* owner, Target target, Vec3 degrees, float seconds,
                           int vibrato) {
    return spin(owner, target, degrees, seconds)
        .ease(Ease::Linear)
        .shaped(swinging(float(vibrato) * seconds));
}

Tween Tween::punchScale(Component* owner, Target target, Value amount, float seconds) {
    // Three half-waves that die away, alike on all axes: about 0.83 of the amount at t = 1/6, -0.5
    // at t = 1/2, and back to 0 at the end.
    const auto punch = [](Vec4 start, Vec4 reach, float t) {
        constexpr float kSwings = 3;
        return start + reach * (std::sin(t * kSwings * kHalfTurn) * (1 - t));
    };
    return scale(owner, target, amount, seconds).ease(Ease::Linear).shaped(punch);
}

} // namespace engine
