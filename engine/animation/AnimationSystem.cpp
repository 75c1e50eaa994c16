#include "engine/animation/AnimationSystem.h"

#include "engine/animation/ClipRunner.h"
#include "engine/animation/Motion.h"
#include "engine/scene/Time.h"

namespace engine {

void AnimationSystem::onPhase(Phase phase) {
    if (phase == Phase::Animate) {
        runners.forEach([](ClipRunner& each) { guarded("a clip", [&] { each.advance(); }); });
        advanceMotions();
    } else if (phase == Phase::Finish) {
        // Clips that began later in the frame must not be drawn in the rest pose.
        runners.forEach([](ClipRunner& each) { guarded("a clip", [&] { each.showFirstPose(); }); });
    }
}

void AnimationSystem::killMotionsOf(const Object& object) {
    for (const std::shared_ptr<Motion>& motion : motions_) {
        const Entity* target = motion->target.get();
        const auto* component = dynamic_cast<const Component*>(target);
        if (target == &object || (component && &component->object() == &object))
            motion->isOver = true;
    }
}

void AnimationSystem::advanceMotions() {
    // By position, and only those that are here now: a completion may start more.
    for (size_t i = 0, count = motions_.size(); i < count; ++i) {
        Motion& motion = *motions_[i];
        const float delta = motion.isRealTime ? Time::realDelta() : Time::delta();
        if (motion.isInSequence || motion.isPaused || delta <= 0)
            continue;
        if (!guarded("a tween", [&] { motion.seek(motion.elapsed += delta); }))
            motion.isOver = true;
    }
    std::erase_if(motions_,
                  [](const auto& each) { return each->isInSequence || !each->isAlive(); });
}

} // namespace engine
