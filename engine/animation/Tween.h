#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Object.h"

namespace engine {

class CanvasGroup;
class Image;
class Motion;
class Text;

/// A handle to a change over time. The change belongs to a component, begins by itself, and ends
/// silently when its owner or its target is gone. Using a handle after that does nothing.
///
///     Tween::scale(this, card, 1, 0.3f).from(0).ease(Ease::OutBack).onComplete([this] { ... });
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int kForever = -1;
    static constexpr int kDefaultVibrato = 10;

    /// An object, or the object of a component.
    struct Target {
        Target(Ref<Object> object) : object(*object) {}
        Target(Object& object) : object(object) {}
        Target(Component& component) : object(component.object()) {}
        template <std::derived_from<Component> T>
        Target(Ref<T> component) : object(component->object()) {}

        Ref<Object> object;
    };

    /// A number (which stands for every axis), a vector or a colour.
    struct Value {
        Value(float value) : numbers(toVec4(value)) {}
        Value(Vec2 value) : numbers(toVec4(value)) {}
        Value(Vec3 value) : numbers(toVec4(value)) {}
        Value(Color value) : numbers(toVec4(value)) {}

        Vec4 numbers;
    };

    Tween() = default;

    // The place of an object

    static Tween move(Component* owner, Target target, Vec3 to, float seconds);
    static Tween moveX(Component* owner, Target target, float to, float seconds);
    static Tween moveY(Component* owner, Target target, float to, float seconds);
    static Tween moveLocal(Component* owner, Target target, Vec3 to, float seconds);
    static Tween moveAnchored(Component* owner, Target target, Vec2 to, float seconds);
    /// These two serve the anchored position too.
    static Tween moveLocalX(Component* owner, Target target, float to, float seconds);
    static Tween moveLocalY(Component* owner, Target target, float to, float seconds);
    /// To a point of the world, in an arc that rises `height` above the straight line.
    static Tween jump(Component* owner, Target target, Vec3 to, float height, float seconds);
    static Tween scale(Component* owner, Target target, Value to, float seconds);
    static Tween scaleX(Component* owner, Target target, float to, float seconds);
    /// To local angles, the short way round.
    static Tween rotate(Component* owner, Target target, Vec3 to, float seconds);
    /// To local angles as they are written, whole turns included.
    static Tween spin(Component* owner, Target target, Vec3 to, float seconds);
    /// These three die down, and end where they began. `vibrato` counts swings a second.
    static Tween shake(Component* owner, Target target, Vec3 strength, float seconds,
                       int vibrato = kDefaultVibrato);
    static Tween shakeRotation(Component* owner, Target target, Vec3 degrees, float seconds,
                               int vibrato = kDefaultVibrato);
    static Tween punchScale(Component* owner, Target target, Value amount, float seconds);

    // Other values

    static Tween fade(Component* owner, Ref<Image> target, float to, float seconds);
    static Tween fade(Component* owner, Ref<Text> target, float to, float seconds);
    static Tween fade(Component* owner, Ref<CanvasGroup> target, float to, float seconds);
    static Tween fill(Component* owner, Ref<Image> target, float to, float seconds);

    /// Any float, vector or colour of a component: `field(this, label, &Text::color, kRed, 1)`.
    template <class T, class Class, class V>
    static Tween field(Component* owner, Ref<T> target, V Class::* member, Value to,
                       float seconds) {
        return changeMember(owner, target, (*target).*member, to, seconds);
    }
    /// Calls `apply` with a float, a vector or a colour in every frame.
    template <class V, class Apply>
    static Tween value(Component* owner, V from, std::type_identity_t<V> to, float seconds,
                       Apply apply) {
        return change(
            owner, owner, [from] { return toVec4(from); },
            [apply](Vec4 next) { apply(fromVec4<V>(next)); }, to, seconds);
    }

    // Sequences. What is added no longer runs by itself, and ends with the sequence.

    static Tween sequence(Component* owner);
    /// After everything so far.
    Tween append(Tween step) const;
    /// Together with what was appended last.
    Tween join(Tween step) const;
    Tween appendInterval(float seconds) const;
    Tween appendCallback(std::function<void()> action) const;

    // Settings, for the frame in which the tween is made

    /// Applied at once, even with a delay. Without it, the start is read when the delay is over.
    Tween from(Value start) const;
    /// OutQuad by default.
    Tween ease(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween ease(const Curve& curve) const;
    Tween delay(float seconds) const;
    /// A sequence can only restart.
    Tween loops(int count, Loop kind = Loop::Restart) const;
    /// Runs on at time scale 0.
    Tween realTime() const;
    Tween onComplete(std::function<void()> action) const;

    // Control

    bool isAlive() const;
    void pause() const;
    void resume() const;
    /// Leaves the value where it is, and does not complete.
    void kill() const;
    /// Kills every tween of the object and of its components.
    static void killAll(Target target);

private:
    using Read = std::function<Vec4()>;
    using Write = std::function<void(Vec4)>;
    using Shape = std::function<Vec4(Vec4 from, Vec4 to, float progress)>;

    explicit Tween(std::weak_ptr<Motion> motion) : motion_(std::move(motion)) {}

    static Tween change(Component* owner, Ref<Entity> target, Read read, Write write, Value to,
                        float seconds);
    template <class V>
    static Tween changeMember(Component* owner, Ref<Entity> target, V& member, Value to,
                              float seconds) {
        return change(
            owner, target, [&member] { return toVec4(member); },
            [&member](Vec4 next) { member = fromVec4<V>(next); }, to, seconds);
    }
    template <auto get, auto set>
    static Tween changeVector(Component* owner, Target target, Value to, float seconds);
    template <auto get, auto set, int axis>
    static Tween changeAxis(Component* owner, Target target, float to, float seconds);
    Tween shaped(Shape shape) const;

    /// Edits the motion, if it is still there and of that kind.
    template <class Kind = Motion, class Edit>
    Tween with(Edit edit) const {
        if (const auto motion = std::dynamic_pointer_cast<Kind>(motion_.lock()))
            edit(*motion);
        return *this;
    }

    std::weak_ptr<Motion> motion_;
};

} // namespace engine
