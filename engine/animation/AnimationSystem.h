#pragma once

#include "engine/scene/Roster.h"
#include "engine/scene/System.h"

#include <memory>
#include <vector>

namespace engine {

class ClipRunner;
class Motion;
class Object;

/// Advances every clip and then every tween, once a frame. It owns the tweens.
class AnimationSystem final : public System {
public:
    void onPhase(Phase phase) override;

    void add(std::shared_ptr<Motion> motion) { motions_.push_back(std::move(motion)); }
    void killMotionsOf(const Object& object);

    Roster<ClipRunner> runners;

private:
    void advanceMotions();

    std::vector<std::shared_ptr<Motion>> motions_;
};

} // namespace engine
