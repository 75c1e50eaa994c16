#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

/// Runs the timers and routines of every component, in the order they were started.
class Scheduler {
public:
    Task addTimer(Component& owner, MethodKey key, float delay, float period,
                  std::function<void()> action);
    bool hasTimer(const Component& owner, MethodKey key) const;
    /// Without a key, every timer of the owner.
    void cancelTimers(const Component& owner, const MethodKey* key);
    void runTimers();

    /// Runs the routine up to its first wait.
    Task addRoutine(Component& owner, Routine routine);
    void runRoutines(Moment moment);

    bool isPending(Task task) const;
    void stop(Task task);

    /// Frees what has ended. Only for the end of a frame, when nothing is running.
    void sweep();

private:
    struct Timer {
        Task id;
        Ref<Component> owner; ///< Emptied to cancel.
        MethodKey key;
        double due;
        float period; ///< Negative for a timer that fires once.
        std::function<void()> action;
    };
    struct Running {
        Task id;
        Ref<Component> owner; ///< Emptied to stop.
        std::uint32_t epoch;
        Routine routine;

        bool isAlive() const { return owner && owner->routineEpoch_ == epoch; }
    };

    template <class Advance>
    void advance(Running& running, Advance&& advance);

    // Held by pointer: what runs may add more while it runs.
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Running>> routines_;
    std::uint64_t lastId_ = 0;
};

} // namespace engine
