#pragma once

#include "engine/core/Error.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Routine.h"

#include <array>
#include <bit>
#include <functional>

namespace engine {

class ComponentType;
class Object;

/// Names a timer or a routine, to stop it. The default names none.
struct Task {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const Task&) const = default;
};

/// A pointer to a member function with its type erased, so that timers can be told apart by it.
using MethodKey = std::array<std::uintptr_t, 2>;

/// The calls that come every frame or step. A component gets only those that it overrides.
enum class Hook { Step, Frame, Late };
inline constexpr size_t kHookCount = 3;

/// A piece of behaviour or data on an Object, which owns it. Its timers, routines, tweens and
/// callbacks end with it. An Error thrown in any call below ends only that call.
class Component : public Entity {
public:
    Object& object() const { return *object_; }
    const ComponentType& type() const { return *type_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, and on an object that is active in the scene.
    bool isLive() const { return live_; }

    /// Removes this component alone, at the frame's end.
    void destroy();

    /// Once, when its object is first active, with every field bound.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before its first step or frame, after every onCreate of its scene.
    virtual void onStart() {}
    /// Every Time::kStep of game time.
    virtual void onStep() {}
    virtual void onFrame() {}
    /// After every onFrame, timer, routine and animation of the frame.
    virtual void onLateFrame() {}
    virtual void onFocus(bool /*hasFocus*/) {}
    virtual void onDisable() {}
    /// Only if onCreate ran.
    virtual void onDestroy() {}

    /// Throws when the content that set this component's fields makes no sense. Called for
    /// templates too, and by the packer, so it may only look.
    virtual void check() const {}

    /// Calls the method after `delay` seconds of game time, even if the object is inactive.
    template <class T>
    Task invoke(void (T::*method)(), float delay) {
        return addTimer(std::bit_cast<MethodKey>(method), delay, -1, callTo(method));
    }
    template <class T>
    Task invokeRepeating(void (T::*method)(), float delay, float period) {
        return addTimer(std::bit_cast<MethodKey>(method), delay, period, callTo(method));
    }
    template <class T>
    bool isInvoking(void (T::*method)()) const {
        return hasTimer(std::bit_cast<MethodKey>(method));
    }
    template <class T>
    void cancelInvoke(void (T::*method)()) {
        cancelTimers(std::bit_cast<MethodKey>(method));
    }
    Task after(float delay, std::function<void()> action);
    /// Cancels every timer of this component.
    void cancelInvokes();

    /// Runs the routine up to its first wait. It ends when the object becomes inactive, and does
    /// not begin on an object that is.
    Task start(Routine routine);
    void stopRoutines() { ++routineEpoch_; }

    bool isPending(Task task) const;
    void stop(Task task);

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    template <class T>
    std::function<void()> callTo(void (T::*method)()) {
        return [self = static_cast<T*>(this), method] { (self->*method)(); };
    }
    Task addTimer(MethodKey key, float delay, float period, std::function<void()> action);
    bool hasTimer(MethodKey key) const;
    void cancelTimers(MethodKey key);

    /// Runs whichever of onCreate, onEnable and onDisable the present state calls for.
    void refresh();
    void retire();
    void call(void (Component::*callback)());

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::array<Seat, kHookCount> seats_;
    std::uint32_t routineEpoch_ = 0; ///< Routines started under an earlier value are over.
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool retired_ = false;
};

} // namespace engine
