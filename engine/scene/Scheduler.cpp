/*
 * Keeps timers and routines in the order they were started, and runs those whose time has come.
 * Cancelling, stopping and ending only empty an entry's owner, so positions hold during a walk,
 * and sweep erases the entries later. A routine also counts as dead once its component's epoch
 * differs from the one it started with.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

Task Scheduler::addTimer(Component& owner, MethodKey key, float delay, float period,
                         std::function<void()> action) {
    const Task id{++lastId_};
    timers_.push_back(
        std::make_unique<Timer>(id, owner, key, Time::now() + delay, period, std::move(action)));
    return id;
}

bool Scheduler::hasTimer(const Component& owner, MethodKey key) const {
    return std::ranges::any_of(timers_, [&](const auto& timer) {
        return timer->owner.get() == &owner && timer->key == key;
    });
}

void Scheduler::cancelTimers(const Component& owner, const MethodKey* key) {
    for (const auto& timer : timers_)
        if (timer->owner.get() == &owner && (!key || timer->key == *key))
            timer->owner = nullptr;
}

void Scheduler::runTimers() {
    if (Time::delta() <= 0)
        return;
    const double now = Time::now();
    // The count is fixed first, so timers added by an action wait for the next run. The Timer
    // itself stays put when the list grows.
    for (size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = *timers_[i];
        const Component* owner = timer.owner.get();
        if (!owner || timer.due > now + Time::kTolerance)
            continue;
        // Settled before the action, which can thus start the same timer anew. A late repeat does
        // not make up every missed beat: due 1.0, period 0.1 and now 1.5 give 1.5, not 1.1.
        if (timer.period < 0)
            timer.owner = nullptr;
        else
            timer.due = std::max(timer.due + timer.period, now);
        guarded(owner->type().name(), timer.action);
    }
}

template <class Advance>
void Scheduler::advance(Running& running, Advance&& advance) {
    // Stays false if advance throws, so the routine then counts as ended. An error kept by the
    // coroutine itself comes out through await_resume.
    bool waits = false;
    guarded(running.owner->type().name(), [&] {
        waits = !advance(running.routine);
        if (!waits)
            running.routine.await_resume();
    });
    if (!waits)
        running.owner = nullptr;
}

Task Scheduler::addRoutine(Component& owner, Routine routine) {
    const Task id{++lastId_};
    routines_.push_back(
        std::make_unique<Running>(id, owner, owner.routineEpoch_, std::move(routine)));
    advance(*routines_.back(), [](Routine& started) { return started.resume(); });
    return id;
}

void Scheduler::runRoutines(Moment moment) {
    // Checked at each turn, since an earlier routine in this walk may have stopped this one.
    // Routines started meanwhile have already run to their first wait, and are polled from the
    // next walk on.
    for (size_t i = 0, count = routines_.size(); i < count; ++i)
        if (routines_[i]->isAlive())
            advance(*routines_[i], [&](Routine& waiting) { return waiting.poll(moment); });
}

bool Scheduler::isPending(Task task) const {
    return std::ranges::any_of(timers_, [&](auto& t) { return t->id == task && t->owner; }) ||
           std::ranges::any_of(routines_, [&](auto& r) { return r->id == task && r->isAlive(); });
}

void Scheduler::stop(Task task) {
    for (const auto& timer : timers_)
        if (timer->id == task)
            timer->owner = nullptr;
    for (const auto& running : routines_)
        if (running->id == task)
            running->owner = nullptr;
}

void Scheduler::sweep() {
    std::erase_if(timers_, [](const auto& timer) { return !timer->owner; });
    std::erase_if(routines_, [](const auto& running) { return !running->isAlive(); });
}

} // namespace engine
