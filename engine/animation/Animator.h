#pragma once

#include "engine/animation/ClipRunner.h"

namespace engine {

struct AnimatorState {
    std::string name;
    Asset<AnimationClip> clip; ///< Without one, the state holds the pose that it finds.
    float speed = 1;
    std::vector<std::string> trigger; ///< Each of these leads here...
    std::vector<std::string> from;    ///< ...from these states; from any, if none is named.
    std::string next;                 ///< The state that follows when the clip has ended.
    Event<> onEnd;
};
RECORD(AnimatorState, name, clip, speed, trigger, from, next, onEnd)

/// A state machine over clips. It begins in its first state each time it is enabled.
class Animator final : public ClipRunner {
public:
    std::vector<AnimatorState> states;

    /// Takes effect at once if it can, and otherwise waits for a state that it leads from.
    /// Throws when no state has that trigger.
    void setTrigger(const std::string& trigger);
    void resetTrigger(const std::string& trigger) { std::erase(waiting_, trigger); }
    /// Starts that state from its beginning. Throws when there is none.
    void play(const std::string& stateName);

    const std::string& stateName() const { return states.at(state_).name; }
    bool isInState(std::string_view name) const { return stateName() == name; }

    void onEnable() override;
    void onDisable() override;
    void check() const override;

private:
    void onClipEnded() override;
    size_t indexOf(std::string_view name) const;
    void enter(size_t index);
    void followTriggers();

    size_t state_ = 0;
    std::vector<std::string> waiting_;
};

} // namespace engine
