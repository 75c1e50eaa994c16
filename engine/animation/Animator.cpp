/*
 * Moves between states, each of which may run a clip through ClipRunner. Triggers wait in waiting_
 * until the current state lets one lead on, and they are tried again when one is set, on enabling
 * and when a clip ends.
 */
#include "engine/animation/Animator.h"

#include "engine/content/Register.h"

#include <algorithm>

namespace engine {
namespace {

bool holds(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

COMPONENT(Animator, ClipRunner) {
    REQUIRED(states);
    HANDLERS(setTrigger, play);
}

void Animator::setTrigger(const std::string& trigger) {
    if (std::ranges::none_of(states, [&](auto& state) { return holds(state.trigger, trigger); }))
        throw Error("the animator of {} has no trigger {}", object().name, trigger);
    // Removing it first keeps a trigger from waiting twice; setting it again moves it to the back.
    resetTrigger(trigger);
    waiting_.push_back(trigger);
    if (isLive())
        followTriggers();
}

void Animator::play(const std::string& stateName) {
    enter(indexOf(stateName));
}

void Animator::onEnable() {
    ClipRunner::onEnable();
    enter(state_); // The first, unless one was played while this was off.
    followTriggers();
}

void Animator::onDisable() {
    ClipRunner::onDisable();
    state_ = 0;
    waiting_.clear();
}

void Animator::check() const {
    for (const AnimatorState& state : states) {
        checkClip(state.clip);
        // The index is dropped: the call is made for its throw on an unknown name.
        for (const std::string& name : state.from)
            indexOf(name);
        if (!state.next.empty())
            indexOf(state.next);
    }
}

void Animator::onClipEnded() {
    // Taken before play changes state_, so that onEnd is still that of the state that ended. It is
    // called last, when the next state has been entered and the triggers followed.
    const AnimatorState& ended = states[state_];
    if (!ended.next.empty())
        play(ended.next);
    followTriggers();
    ended.onEnd();
}

size_t Animator::indexOf(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    if (found == states.end())
        throw Error("the animator of {} has no state {}", object().name, name);
    return size_t(found - states.begin());
}

void Animator::enter(size_t index) {
    const AnimatorState& state = states.at(index);
    state_ = index;
    // A looping clip never ends, so a state with a next one plays its clip just once, even if the
    // clip loops.
    if (state.clip)
        run(state.clip, state.speed, state.clip->loops && state.next.empty(), crossFade);
    else
        halt();
}

void Animator::followTriggers() {
    // Each trigger is tested against the state that the one before it led to. In Run, with "jump"
    // (from Run to Jump) and "land" (from Jump to Run) waiting in that order, one pass takes both.
    // If several states fit a trigger, the first listed wins.
    std::erase_if(waiting_, [&](const std::string& trigger) {
        const auto found = std::ranges::find_if(states, [&](const AnimatorState& state) {
            return holds(state.trigger, trigger) &&
                   (state.from.empty() || holds(state.from, stateName()));
        });
        if (found != states.end())
            enter(size_t(found - states.begin()));
        return found != states.end();
    });
}

} // namespace engine
