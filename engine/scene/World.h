#pragma once

#include "engine/core/Clock.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Scheduler;

/// The running game: its scene, its services and its frame loop. One exists at a time, on the
/// main thread, and world() reaches it.
class World {
public:
    struct Timeline {
        double now = 0;
        double realNow = 0;
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        std::uint64_t frames = 0;
        std::uint64_t steps = 0;
        bool isInStep = false;
    };

    World(const Clock& clock, std::uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Everything of a frame but the drawing; `seconds` is the real time that it covers.
    void runFrame(double seconds);

    /// At the frame's end, replaces every object that is not kept across scenes.
    void loadScene(std::string name) { nextScene_ = std::move(name); }
    const std::string& sceneName() const { return sceneName_; }

    /// The hidden parent of the scene's top objects.
    Object& root() const { return *root_; }

    void setFocus(bool hasFocus);
    bool hasFocus() const { return hasFocus_; }

    void quit() { wantsToQuit_ = true; }
    bool wantsToQuit() const { return wantsToQuit_; }

    /// Makes `instance` what service<T>() gives from now on. Services end after every object, the
    /// latest first. A System among them is called every frame.
    template <class T>
    T& provide(std::shared_ptr<T> instance) {
        System* system = nullptr;
        if constexpr (std::is_polymorphic_v<T>)
            system = dynamic_cast<System*>(instance.get());
        return *static_cast<T*>(addService(serviceIndex<T>(), std::move(instance), system));
    }

    /// The service, or null if there is none yet.
    template <class T>
    T* findService() const {
        const size_t index = serviceIndex<T>();
        return index < serviceTable_.size() ? static_cast<T*>(serviceTable_[index]) : nullptr;
    }

    Timeline& timeline() { return timeline_; }
    const Clock& clock() const { return clock_; }
    RandomSource& random() { return random_; }
    Scheduler& scheduler() const { return *scheduler_; }

private:
    friend class Component;
    friend class Object;
    friend World& world();

    struct Doom {
        Ref<Object> object;
        double due = 0;
    };

    template <class T>
    static size_t serviceIndex() {
        static const size_t index = serviceTypeCount_++;
        return index;
    }
    void* addService(size_t index, std::shared_ptr<void> instance, System* system);

    void updateRosters(Component& component);
    void doom(Component& component) { doomedComponents_.emplace_back(component); }
    void doom(Object& object, float delay);

    void runPhase(Phase phase);
    void runStarts();
    void runHook(Hook hook, void (Component::*callback)());
    void runSteps();
    void reap();
    void switchScene(const std::string& name);

    static inline World* current_ = nullptr;
    static inline size_t serviceTypeCount_ = 0;

    const Clock& clock_;
    RandomSource random_;
    Timeline timeline_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Object> root_;

    std::vector<std::shared_ptr<void>> services_;
    std::vector<void*> serviceTable_;
    std::vector<System*> systems_;

    std::array<Roster<Component>, kHookCount> rosters_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Doom> doomedObjects_;

    std::string sceneName_;
    std::optional<std::string> nextScene_;
    bool hasFocus_ = true;
    bool wantsToQuit_ = false;
};

inline World& world() {
    return *World::current_;
}

/// The world's one T. It is made on first use if it can be; otherwise it must have been provided.
template <class T>
T& service() {
    if (T* existing = world().findService<T>())
        return *existing;
    if constexpr (std::is_default_constructible_v<T>)
        return world().provide(std::make_shared<T>());
    else
        throw Error("nothing provides the service {}", typeid(T).name());
}

} // namespace engine
