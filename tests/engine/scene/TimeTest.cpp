/*
 * Checks how frames advance time: fixed steps, timers, routines, scaling and focus. The fixture
 * puts one Probe into a test world, and the tests run that world by frames or seconds and read the
 * counters. The numbers rest on 60 frames and 50 steps a second, so a frame of about 16.7 ms is
 * shorter than a step of 20 ms.
 */
#include "engine/scene/Time.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/CaughtErrors.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Writes down the calls of a frame in the order in which they come.
class FrameDiary : public engine::Component {
public:
    std::vector<std::string> calls;

    void note(std::string call) { calls.push_back(std::move(call)); }

private:
    void onStep() override { note("step"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onFocus(bool /*hasFocus*/) override { note("focus"); }
};

} // namespace

COMPONENT(FrameDiary, engine::Component) {}

namespace {

struct Timing : testing::Test, TestWorld {
    Probe& probe = Object::create("probe").add<Probe>();
};

Routine tickAfter(Probe& probe, Wait wait) {
    co_await wait;
    probe.Tick();
}

Routine failSoon() {
    co_await nextStep();
    throw Error("inner trouble");
}

Routine tickAround(Probe& probe, Routine inner) {
    probe.Tick();
    co_await inner;
    probe.Tick();
}

Routine noteAfterAFrame(FrameDiary& diary) {
    co_await nextFrame();
    diary.note("routine");
}

TEST_F(Timing, AFrameGoesStepFrameTimerRoutineLateAndFocusSkipsTheAsleep) {
    auto& awake = Object::create("awake").add<FrameDiary>();
    Object& asleep = Object::create("asleep");
    auto& sleeper = asleep.add<FrameDiary>();
    asleep.setActive(false);
    runFrames(); // Shorter than a step.
    // Drops what the first frame noted. It left 16.7 ms over, so the next one reaches 33.3 ms and
    // holds exactly one step.
    awake.calls.clear();

    awake.after(0, [&] { awake.note("timer"); });
    awake.start(noteAfterAFrame(awake));
    runFrames();
    world.setFocus(false);
    EXPECT_EQ(engine::join(awake.calls, " "), "step frame timer routine late focus");
    EXPECT_TRUE(sleeper.calls.empty());
}

TEST_F(Timing, FifteenSecondsAre750StepsAndTimersDoNotDrift) {
    probe.invokeRepeating(&Probe::Tick, 0.1f, 0.1f);
    // 900 frames make 15 s, which is 750 steps of 0.02 s and 150 ticks at 0.1 s, 0.2 s and so on.
    runFrames(15 * 60);
    EXPECT_EQ(probe.steps, 750);
    EXPECT_EQ(probe.ticks, 150);
}

TEST_F(Timing, ScaleZeroStopsStepsTimersAndScaledWaitsButNotFramesOrRealWaits) {
    Time::setScale(0);
    probe.invoke(&Probe::Tick, 0);
    probe.start(tickAfter(probe, waitSeconds(0)));
    probe.start(tickAfter(probe, waitRealSeconds(0.5f)));
    runSeconds(1);
    EXPECT_EQ(probe.steps, 0);
    EXPECT_EQ(probe.frames, 60);
    EXPECT_EQ(probe.ticks, 1);

    Time::setScale(1);
    runFrames();
    // The real wait gave the first tick. The timer and the scaled wait, both due after 0 s, add
    // two in the first frame in which time moves again.
    EXPECT_EQ(probe.ticks, 3);
}

TEST_F(Timing, CancellingByMethodLeavesOtherTimers) {
    probe.invoke(&Probe::Vanish, 0.1f);
    probe.invoke(&Probe::Tick, 0.1f);
    probe.cancelInvoke(&Probe::Vanish);
    EXPECT_FALSE(probe.isInvoking(&Probe::Vanish));
    runSeconds(1);
    EXPECT_EQ(probe.ticks, 1);
}

TEST_F(Timing, RoutineAwaitsAnotherAndEndsWithItsError) {
    const Task task = probe.start(tickAround(probe, tickAfter(probe, waitSeconds(1))));
    // The outer routine ticks before its first wait, which gives 1. Frame 60 ends the inner wait,
    // and the inner tick and the outer's last one both come in it.
    runFrames(59);
    EXPECT_EQ(probe.ticks, 1);
    runFrames();
    EXPECT_EQ(probe.ticks, 3);
    EXPECT_FALSE(probe.isPending(task));

    const ExpectCaught caught("inner trouble");
    probe.start(tickAround(probe, failSoon()));
    runSeconds(1);
    // One more than before: the inner error comes out of co_await and skips the outer routine's
    // second tick.
    EXPECT_EQ(probe.ticks, 4);
}

TEST(Rounding, GoesHalfToEvenAndSaturates) {
    EXPECT_EQ(roundToInt(0.5), 0);
    EXPECT_EQ(roundToInt(1.5), 2);
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(roundToInt(1e30), std::numeric_limits<int>::max());
}

} // namespace
