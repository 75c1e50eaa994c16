/*
 * Turns the time since the start into a loop number and a fraction, and shows the state there. The
 * timing in seek serves both kinds: a ValueMotion writes a blended value, while a SequenceMotion
 * seeks its steps in its own time. Once isOver is set, seek does nothing until rewind clears it,
 * as a sequence does for its steps between loops.
 */
#include "engine/animation/Motion.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Time.h"

namespace engine {

float Motion::totalSeconds() const {
    return delay + duration * float(std::max(loops, 1));
}

void Motion::seek(double seconds) {
    if (!isAlive() || seconds + Time::kTolerance < delay)
        return;
    // An endless motion of no length ends at once, which also keeps the division below from a
    // duration of 0.
    const bool canEnd = loops >= 0 || duration <= 0;
    if (!canEnd || seconds + Time::kTolerance < totalSeconds()) {
        const double cycles = std::max(0.0, seconds - delay) / duration;
        show(int(cycles), float(cycles - std::floor(cycles)));
        return;
    }
    show(std::max(loops, 1) - 1, 1);
    // Asked only after show, because writing the value may have ended the motion or its owner.
    const bool completes = isAlive() && onComplete;
    isOver = true;
    if (completes)
        guarded(owner->type().name(), onComplete);
}

void Motion::rewind() {
    isOver = false;
}

void ValueMotion::show(int cycle, float fraction) {
    // Rewinding keeps this value, so each loop sets out from the same start.
    if (!from)
        from = read();
    const float progress = curve.evaluate(isYoyo && cycle % 2 ? 1 - fraction : fraction);
    write(shape ? shape(*from, to, progress) : glm::mix(*from, to, progress));
}

void SequenceMotion::add(std::shared_ptr<Motion> motion, float start) {
    motion->isInSequence = true;
    duration = std::max(duration, start + motion->totalSeconds());
    steps_.push_back({std::move(motion), start});
}

void SequenceMotion::rewind() {
    Motion::rewind();
    cycle_ = 0;
    rewindSteps();
}

void SequenceMotion::show(int cycle, float fraction) {
    // A jump from loop 0 to loop 2 first plays loops 0 and 1 to their ends, so that the steps
    // still complete in them.
    for (; cycle_ < cycle; ++cycle_) {
        showSteps(duration);
        rewindSteps();
    }
    showSteps(duration * fraction);
}

void SequenceMotion::showSteps(float seconds) {
    // A step's callback may kill the sequence.
    for (size_t i = 0; i < steps_.size() && isAlive(); ++i)
        steps_[i].motion->seek(seconds - steps_[i].start);
}

void SequenceMotion::rewindSteps() {
    for (const Step& step : steps_)
        step.motion->rewind();
}

} // namespace engine
