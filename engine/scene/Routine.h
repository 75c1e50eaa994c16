#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// The points of a frame at which a routine can go on.
enum class Moment { AfterStep, AfterFrameCalls, EndOfFrame };

struct Wait;

/// A coroutine that Component::start runs across frames. It can await a Wait or another Routine.
/// Take parameters by value, and never write one as a capturing lambda: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        const Wait* wait = nullptr;
        Routine* inner = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine();

    /// Runs to the next wait. Returns whether the routine has ended.
    bool resume();
    /// Resumes if what it waits for has come. Returns whether the routine has ended.
    bool poll(Moment moment);

    bool await_ready() { return resume(); }
    void await_suspend(Frame outer) { outer.promise().inner = this; }
    /// Throws what ended the routine, if anything did.
    void await_resume() const;

private:
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a routine waits for; made by the functions below.
struct [[nodiscard]] Wait {
    Moment moment = Moment::AfterFrameCalls;
    std::uint64_t notBeforeFrame = 0;
    double gameTime = -1;
    double realTime = -1;
    std::function<bool()> condition;

    bool isOver(Moment now) const;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame frame) const { frame.promise().wait = this; }
    void await_resume() const {}
};

/// Game time, which stands still at time scale 0. Never ends before the next frame.
Wait waitSeconds(float seconds);
/// Real time. Never ends before the next frame.
Wait waitRealSeconds(float seconds);
/// Tested now, and then once a frame.
Wait waitUntil(std::function<bool()> condition);
Wait nextFrame();
Wait nextStep();
Wait endOfFrame();

} // namespace engine
