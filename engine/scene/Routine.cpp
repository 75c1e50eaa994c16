/*
 * Runs coroutines that await a Wait or another Routine. A poll goes down to the innermost awaited
 * routine, and once that ends, the outer one goes on within the same poll. It needs a routine that
 * resume has already brought to a wait and that has not ended.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace engine {

Routine::~Routine() {
    if (frame_)
        frame_.destroy();
}

bool Routine::resume() {
    // The awaited Wait dies as the coroutine goes on, so its pointer must not linger; the next
    // co_await that suspends sets one of the two again.
    frame_.promise().wait = nullptr;
    frame_.promise().inner = nullptr;
    frame_.resume();
    return frame_.done();
}

bool Routine::poll(Moment moment) {
    const promise_type& promise = frame_.promise();
    const bool mayGoOn = promise.inner ? promise.inner->poll(moment) : promise.wait->isOver(moment);
    return mayGoOn && resume();
}

void Routine::await_resume() const {
    if (frame_.promise().error)
        std::rethrow_exception(frame_.promise().error);
}

bool Wait::isOver(Moment now) const {
    if (now != moment || Time::frame() < notBeforeFrame)
        return false;
    if (gameTime >= 0)
        return Time::delta() > 0 && Time::now() + Time::kTolerance >= gameTime;
    return Time::realNow() + Time::kTolerance >= realTime && (!condition || condition());
}

Wait waitSeconds(float seconds) {
    // A negative gameTime reads as unset, so a negative delay counts as 0.
    return {.notBeforeFrame = Time::frame() + 1, .gameTime = Time::now() + std::max(seconds, 0.f)};
}

Wait waitRealSeconds(float seconds) {
    return {.notBeforeFrame = Time::frame() + 1, .realTime = Time::realNow() + seconds};
}

Wait waitUntil(std::function<bool()> condition) {
    return {.notBeforeFrame = Time::frame() + 1, .condition = std::move(condition)};
}

Wait nextFrame() {
    return {.notBeforeFrame = Time::frame() + 1};
}

Wait nextStep() {
    return {.moment = Moment::AfterStep};
}

Wait endOfFrame() {
    return {.moment = Moment::EndOfFrame};
}

} // namespace engine
