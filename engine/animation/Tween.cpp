/*
 * Builds motions and edits them through handles. A new motion is handed to AnimationSystem, and
 * the handle keeps only a weak reference, so holding a handle does not keep a motion alive. Nearly
 * every setting goes through with, which does nothing when the motion is gone or of another kind
 * and returns the handle for chaining.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Motion.h"
#include "engine/scene/World.h"

namespace engine {

Tween Tween::change(Component* owner, Ref<Entity> target, Read read, Write write, Value to,
                    float seconds) {
    // Nothing is read or written yet: the start value is taken when the motion is first shown,
    // unless from sets it.
    const auto motion = std::make_shared<ValueMotion>(owner, target);
    motion->read = std::move(read);
    motion->write = std::move(write);
    motion->to = to.numbers;
    motion->duration = seconds;
    service<AnimationSystem>().add(motion);
    return Tween(motion);
}

Tween Tween::sequence(Component* owner) {
    // The owner is also the target, so a sequence lives as long as that component.
    const auto motion = std::make_shared<SequenceMotion>(owner, owner);
    service<AnimationSystem>().add(motion);
    return Tween(motion);
}

Tween Tween::append(Tween step) const {
    // The step starts where the longest one so far ends. Its length is measured now, so its delay,
    // duration and loops must be set before it is added; an endless step counts as one loop.
    return with<SequenceMotion>([&](SequenceMotion& sequence) {
        if (const auto motion = step.motion_.lock())
            sequence.add(motion, sequence.duration);
    });
}

Tween Tween::join(Tween step) const {
    // After append(A) of 1 second, join(B) of 2 seconds also starts at 0, and the next append
    // starts at 2.
    return with<SequenceMotion>([&](SequenceMotion& sequence) {
        if (const auto motion = step.motion_.lock())
            sequence.add(motion, sequence.lastStart());
    });
}

Tween Tween::appendInterval(float seconds) const {
    // An empty sequence lasts just as long as its delay, which makes it a pause.
    return with([&](Motion& motion) { append(sequence(motion.owner.get()).delay(seconds)); });
}

Tween Tween::appendCallback(std::function<void()> action) const {
    // An empty sequence has no length, so it completes as soon as its start time is reached.
    return with([&](Motion& motion) { append(sequence(motion.owner.get()).onComplete(action)); });
}

Tween Tween::from(Value start) const {
    return with<ValueMotion>([&](ValueMotion& motion) {
        motion.from = start.numbers;
        // The write may go through a reference to a member of the target, so it must not run once
        // that is gone.
        if (motion.isAlive())
            motion.write(start.numbers);
    });
}

Tween Tween::shaped(Shape shape) const {
    return with<ValueMotion>([&](ValueMotion& motion) { motion.shape = std::move(shape); });
}

Tween Tween::ease(Ease ease, float overshoot) const {
    // The parameter hides the method of the same name, hence this->.
    return this->ease(Curve(ease, overshoot));
}

Tween Tween::ease(const Curve& curve) const {
    return with<ValueMotion>([&](ValueMotion& motion) { motion.curve = curve; });
}

Tween Tween::delay(float seconds) const {
    return with([&](Motion& motion) { motion.delay = seconds; });
}

Tween Tween::loops(int count, Loop kind) const {
    return with([&](Motion& motion) {
        // A step that loops for ever still plays only until its sequence ends or starts over.
        motion.loops = count;
        motion.isYoyo = kind == Loop::Yoyo;
    });
}

Tween Tween::realTime() const {
    return with([](Motion& motion) { motion.isRealTime = true; });
}

Tween Tween::onComplete(std::function<void()> action) const {
    return with([&](Motion& motion) { motion.onComplete = std::move(action); });
}

bool Tween::isAlive() const {
    const auto motion = motion_.lock();
    return motion && motion->isAlive();
}

void Tween::pause() const {
    with([](Motion& motion) { motion.isPaused = true; });
}

void Tween::resume() const {
    with([](Motion& motion) { motion.isPaused = false; });
}

void Tween::kill() const {
    // Only marks the motion: seek then returns before it shows anything or calls onComplete. A
    // killed sequence stops driving its steps too.
    with([](Motion& motion) { motion.isOver = true; });
}

void Tween::killAll(Target target) {
    service<AnimationSystem>().killMotionsOf(*target.object);
}

} // namespace engine
