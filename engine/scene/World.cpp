/*
 * Drives the game one frame at a time: the clocks move, then system phases, component hooks,
 * timers and routines run in a fixed order. Requests made on the way, such as doom() and
 * loadScene(), are only noted; reap and switchScene carry them out at the frame's end, when no
 * hook is running. Components reach the hooks through rosters, which updateRosters keeps in line
 * with their liveness. Lists that a callback may lengthen are walked by index, since growth would
 * invalidate iterators.
 */
#include "engine/scene/World.h"

#include "engine/content/Library.h"
#include "engine/content/SceneBuilder.h"
#include "engine/scene/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

namespace engine {

World::World(const Clock& clock, std::uint64_t seed)
    : clock_(clock), random_(seed), scheduler_(std::make_unique<Scheduler>()),
      root_(std::make_unique<Object>()) {
    // Thrown before current_ is touched: the destructor does not run for a world that failed to
    // construct, so the first world stays the current one.
    if (current_)
        throw Error("there is a world already");
    current_ = this;
    root_->isSceneRoot_ = true;
    root_->activeInScene_ = true;
}

World::~World() {
    // Objects end before the services that their callbacks may use, and current_ is cleared last
    // so that world() works throughout. systems_ holds bare pointers into the services, so it is
    // emptied before they go.
    root_->retire();
    root_->children_.clear();
    scheduler_->sweep();
    systems_.clear();
    while (!services_.empty()) {
        // Holds the service until the end of this pass. By then its table entries are null, so
        // that its destructor cannot find itself through findService. A service added meanwhile is
        // ended by the same loop.
        const std::shared_ptr<void> ending = std::move(services_.back());
        services_.pop_back();
        std::ranges::replace(serviceTable_, ending.get(), nullptr);
    }
    current_ = nullptr;
}

void World::runFrame(double seconds) {
    ++timeline_.frames;
    timeline_.realNow += seconds;
    timeline_.realDelta = float(seconds);
    runStarts();
    service<Input>().beginFrame();
    runPhase(Phase::Input);
    runPhase(Phase::Network);

    // Game time moves only now, so that a press on "pause" stops this very frame.
    timeline_.now += seconds * timeline_.scale;
    timeline_.delta = float(seconds * timeline_.scale);
    runSteps();

    runPhase(Phase::Frame);
    runHook(Hook::Frame, &Component::onFrame);
    scheduler_->runTimers();
    scheduler_->runRoutines(Moment::AfterFrameCalls);
    runPhase(Phase::Animate);
    runHook(Hook::Late, &Component::onLateFrame);
    scheduler_->runRoutines(Moment::EndOfFrame);

    reap();
    // The request is taken out before the switch, so a scene that fails is not tried again every
    // frame, and a loadScene() from an onStart during the switch waits for the next frame's end.
    if (const auto name = std::exchange(nextScene_, {}))
        guarded("loading a scene", [&] { switchScene(*name); });
    scheduler_->sweep();
    runPhase(Phase::Finish);
}

void World::setFocus(bool hasFocus) {
    // Being told the same state twice calls nobody.
    if (std::exchange(hasFocus_, hasFocus) == hasFocus)
        return;
    for (const Ref<Component>& component : root_->getAllBelow<Component>())
        if (component->isLive())
            guarded(component->type().name(), [&] { component->onFocus(hasFocus); });
    for (size_t i = 0; i < systems_.size(); ++i)
        guarded("a system", [&] { systems_[i]->onFocus(hasFocus); });
}

void* World::addService(size_t index, std::shared_ptr<void> instance, System* system) {
    // Indexes are handed out per type and shared by all worlds, so this table may grow by several
    // places at once; the gaps are null.
    serviceTable_.resize(std::max(serviceTable_.size(), index + 1));
    serviceTable_[index] = instance.get();
    // A service that is replaced stays in this list until the world ends, so references to it
    // remain valid.
    services_.push_back(std::move(instance));
    // One system provided under two types is still called once per phase.
    if (system && std::ranges::count(systems_, system) == 0)
        systems_.push_back(system);
    return serviceTable_[index];
}

// Joins or leaves each hook's roster to match the component's liveness and its type's wishes. One
// that goes live twice before its start is queued twice, which runStarts tolerates.
void World::updateRosters(Component& component) {
    if (component.live_ && !component.started_)
        unstarted_.emplace_back(component);
    for (size_t hook = 0; hook < kHookCount; ++hook) {
        if (component.live_ && component.type().wants(Hook(hook)))
            rosters_[hook].join(component, component.seats_[hook]);
        else
            rosters_[hook].leave(component.seats_[hook]);
    }
}

void World::doom(Object& object, float delay) {
    // Without a delay the due time is 0, which has passed at any reap. A delay of 2 at game time
    // 10 gives 12, and does not run down while the scale is 0.
    doomedObjects_.push_back({object, delay > 0 ? timeline_.now + delay : 0});
}

void World::runPhase(Phase phase) {
    for (size_t i = 0; i < systems_.size(); ++i)
        guarded("a system", [&] { systems_[i]->onPhase(phase); });
}

void World::runStarts() {
    // An onStart may bring further components to life; they join the end of the list and start in
    // this same pass.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        // Marked as started before the call, so a second entry does nothing. One that is not live
        // is dropped here, and updateRosters queues it again once it is.
        if (component && component->live_ && !std::exchange(component->started_, true))
            component->call(&Component::onStart);
    }
    unstarted_.clear();
}

void World::runHook(Hook hook, void (Component::*callback)()) {
    // Starts what came to life since the last hook, so that its onStart precedes this callback.
    runStarts();
    rosters_[size_t(hook)].forEach([&](Component& component) { component.call(callback); });
}

void World::runSteps() {
    const auto isDue = [&] {
        // Derived from the count, so rounding does not pile up. With frames of 1/60 s, step 1
        // (0.02) runs in frame 2 and step 5 (0.10) in frame 6, where the tolerance covers a sum
        // just short of 0.1.
        const double next = double(timeline_.steps + 1) / Time::kStepsPerSecond;
        // The scale is tested before each step, so a step that pauses the game also stops those
        // still owed to this frame.
        return timeline_.scale > 0 && next <= timeline_.now + Time::kTolerance;
    };
    while (isDue()) {
        ++timeline_.steps;
        // While this is set, Time::now() and Time::delta() give the step's time instead of the
        // frame's.
        timeline_.isInStep = true;
        runPhase(Phase::BeforeStep);
        runHook(Hook::Step, &Component::onStep);
        runPhase(Phase::Step);
        scheduler_->runRoutines(Moment::AfterStep);
        timeline_.isInStep = false;
    }
}

void World::reap() {
    // By position: an onDestroy may doom more.
    for (size_t i = 0; i < doomedObjects_.size(); ++i) {
        // Copied out of the list, because an onDestroy that dooms more may move the entries.
        Object* object = doomedObjects_[i].object.get();
        if (object && object->parent_ &&
            doomedObjects_[i].due <= timeline_.now + Time::kTolerance) {
            object->retire();
            object->detach();
        }
    }
    // Entries that are not yet due stay for a later frame.
    std::erase_if(doomedObjects_, [](const Doom& doom) { return !doom.object; });
    for (size_t i = 0; i < doomedComponents_.size(); ++i)
        if (Component* component = doomedComponents_[i].get())
            component->object().remove(*component);
    doomedComponents_.clear();
}

void World::switchScene(const std::string& name) {
    // Built first, so that a scene that cannot be built leaves the old one running.
    const std::unique_ptr<Object> scene = service<Library>().buildScene(name);
    // Only a top object's own flag counts: what lies below it stays or goes with it.
    for (Object& top : root_->children())
        if (!top.persistent_)
            top.destroy();
    reap();

    // Set after the build has succeeded and before the new objects join, so their callbacks read
    // the new name.
    sceneName_ = name;
    for (std::unique_ptr<Object>& top : scene->children_)
        root_->adopt(std::move(top)).spreadActivity(true);
    root_->refreshComponents();
    reap(); // Duplicates of persistent services go before they can start.
    runStarts();
}

} // namespace engine
