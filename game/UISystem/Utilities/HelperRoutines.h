#pragma once

#include "game/Prelude.h"

/// The toolbox: delayed calls. Waits are in game time unless noted.
namespace Helper {

using Action = std::function<void()>;

/// After that much real time; at 0, in the next frame. Stopping the owner's routines cancels it.
Task Execute(Component* owner, Action action, float seconds);
/// Without a condition, the action is never called.
Task WaitUntil(Component* owner, std::function<bool()> condition, Action action);

/// The routines behind the two above.
Routine DelayedAction(Action action, float realSeconds);
Routine DelayedAction(std::function<bool()> condition, Action action);

Routine InvokeInSeconds(float delay, Action action);
/// Again and again.
Routine DoActionAfterSometime(float waitTime, Action action);
/// Each action after its own delay.
Routine Schedule(std::vector<Action> actions, std::vector<float> delays, bool isContinouse);

template <class... Actions>
std::vector<Action> ParamsToArray(Actions... actions) {
    return {Action(std::move(actions))...};
}

} // namespace Helper
