/*
 * Calls actions later. `Execute` and `WaitUntil` start a routine on an owner, while repetition
 * comes down to `Schedule`, which awaits `InvokeInSeconds` for each action.
 */
#include "game/UISystem/Utilities/HelperRoutines.h"

namespace Helper {

Task Execute(Component* owner, Action action, float seconds) {
    return owner->start(DelayedAction(std::move(action), seconds));
}

Task WaitUntil(Component* owner, std::function<bool()> condition, Action action) {
    return owner->start(DelayedAction(std::move(condition), std::move(action)));
}

Routine DelayedAction(Action action, float realSeconds) {
    co_await waitRealSeconds(realSeconds);
    action();
}

Routine DelayedAction(std::function<bool()> condition, Action action) {
    if (!condition)
        co_return;
    co_await waitUntil(condition);
    action();
}

Routine InvokeInSeconds(float delay, Action action) {
    co_await waitSeconds(delay);
    action();
}

Routine DoActionAfterSometime(float waitTime, Action action) {
    return Schedule({std::move(action)}, {waitTime}, true);
}

Routine Schedule(std::vector<Action> actions, std::vector<float> delays, bool isContinouse) {
    // The test for an empty list keeps a repeating schedule from spinning without a wait.
    do {
        // Each delay starts after the action before it: 1 and 2 call at 1 and 3 s, then at 4 and 6
        // if repeating.
        for (size_t i = 0; i < actions.size(); ++i)
            co_await InvokeInSeconds(delays.at(i), actions[i]);
    } while (isContinouse && !actions.empty());
}

} // namespace Helper
