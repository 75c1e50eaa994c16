/*
 * Drives a component's life from a few flags. setEnabled, retire and changes of the object's
 * activity lead to refresh, which compares the state wanted with live_ and makes the callbacks
 * that are due, each inside guarded. Timers and routines are handed to the world's scheduler, with
 * this component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/content/Register.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

// Every class inherits this handler.
static const bool kHasCommonHandlers = [] {
    ComponentType::of<Component>().add(
        describeHandler<&Component::setEnabled>("setEnabled", &Component::setEnabled));
    return true;
}();

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::destroy() {
    world().doom(*this);
}

Task Component::after(float delay, std::function<void()> action) {
    return addTimer({}, delay, -1, std::move(action));
}

void Component::cancelInvokes() {
    world().scheduler().cancelTimers(*this, nullptr);
}

Task Component::start(Routine routine) {
    // An inactive object gets the default Task, which tests false.
    if (!object_->isActiveInScene())
        return {};
    return world().scheduler().addRoutine(*this, std::move(routine));
}

bool Component::isPending(Task task) const {
    return world().scheduler().isPending(task);
}

void Component::stop(Task task) {
    world().scheduler().stop(task);
}

Task Component::addTimer(MethodKey key, float delay, float period, std::function<void()> action) {
    return world().scheduler().addTimer(*this, key, delay, period, std::move(action));
}

bool Component::hasTimer(MethodKey key) const {
    return world().scheduler().hasTimer(*this, key);
}

void Component::cancelTimers(MethodKey key) {
    world().scheduler().cancelTimers(*this, &key);
}

void Component::refresh() {
    if (!created_ && !retired_ && object_->isActiveInScene()) {
        // Set before the call, because onCreate may come back here through setEnabled and must not
        // run twice.
        created_ = true;
        call(&Component::onCreate);
    }
    // Worked out after onCreate, which may have disabled the component: then live_ stays false and
    // onEnable is not called.
    const bool shouldLive = enabled_ && !retired_ && object_->isActiveInScene();
    if (shouldLive == live_)
        return;
    // The flag and the rosters change before the callback, so that a nested refresh compares with
    // the new state.
    live_ = shouldLive;
    world().updateRosters(*this);
    call(live_ ? &Component::onEnable : &Component::onDisable);
}

void Component::retire() {
    if (std::exchange(retired_, true))
        return;
    // With retired_ set, this can only switch a live component off, so onDisable comes before
    // onDestroy.
    refresh();
    if (created_)
        call(&Component::onDestroy);
}

void Component::call(void (Component::*callback)()) {
    guarded(type_->name(), [&] { (this->*callback)(); });
}

} // namespace engine
