/*
 * Checks easing curves by their values, and tweens by running a test world for set times and
 * reading the box they move. The tweens belong to an owner component and act on a separate target,
 * so the tests can destroy either one. Completion callbacks count, record or fail the test.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/Time.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Owner : Component {};

struct Tweens : testing::Test {
    TestWorld test;
    Owner* owner = &Object::create("Owner").add<Owner>();
    Ref<Object> box = Object::create("Box");
};

TEST(Easing, FollowsItsFormulaAndEndsExactly) {
    for (const Ease ease : valuesOf<Ease>()) {
        // Values this near both ends catch an ease that starts or stops with a jump.
        EXPECT_NEAR(eased(ease, 0.0001f), 0, 0.01) << nameOf(ease);
        EXPECT_NEAR(eased(ease, 0.9999f), 1, 0.01) << nameOf(ease);
    }
    Curve curve;
    parseValue(curve, "OutBack 3");
    // With t = 0.5 - 1 = -0.5 and overshoot 3, the formula 1 + 4t³ + 3t² gives 1 - 0.5 + 0.75 =
    // 1.25.
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 1 + 4 * -0.125f + 3 * 0.25f);
    parseValue(curve, "0 0, 0.5 2, 1 1");
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 2);
    EXPECT_LT(curve.evaluate(0.55f), 2);
    // Keys whose times run backwards are refused.
    EXPECT_THROW(parseValue(curve, "1 0, 0 1"), Error);
}

TEST_F(Tweens, StartValueShowsAtOnceAndTheDelayComesFirst) {
    int completions = 0;
    Tween::scale(owner, box, 1, 1).from(0).ease(Ease::Linear).delay(0.5f).onComplete([&] {
        ++completions;
    });
    // No frame has run yet, so the start value must have been set by the calls themselves.
    EXPECT_EQ(box->localScale(), Vec3(0));
    test.runSeconds(1);
    // One second is the 0.5 s delay and half of the 1 s tween.
    EXPECT_NEAR(box->localScale().x, 0.5f, 1e-4);
    test.runSeconds(0.5f);
    EXPECT_EQ(box->localScale(), Vec3(1));
    // The extra second would reveal a completion that fires twice.
    test.runSeconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, OnlyRealTimeOnesRunWhileTimeStands) {
    Time::setScale(0);
    const Tween waiting = Tween::moveLocalX(owner, box, 5, 0.1f);
    Tween::moveLocalY(owner, box, 7, 0.1f).realTime();
    test.runSeconds(1);
    Time::setScale(1);
    // No frame has run since time was released, so the tween is paused before it could move x at
    // all.
    waiting.pause();
    test.runSeconds(1);
    EXPECT_EQ(box->localPosition(), Vec3(0, 7, 0));
    waiting.resume();
    test.runSeconds(1);
    EXPECT_EQ(box->localPosition(), Vec3(5, 7, 0));
}

TEST_F(Tweens, EndSilentlyWithOwnerOrTargetOrWhenKilled) {
    const auto fail = [] { ADD_FAILURE(); };
    Object& other = Object::create("Other");
    Tween::scale(owner, box, 2, 0.5f).onComplete(fail);
    Tween::scale(owner, other, 2, 0.5f).onComplete(fail).kill();
    // Lasts 2 s, so it is halfway when its owner goes after 1 s, and the 2 s that follow would
    // take it past its end.
    const Tween orphan = Tween::scale(owner, other, 2, 2).onComplete(fail);
    box->destroy();
    test.runSeconds(1);
    owner->destroy();
    test.runSeconds(2);
    EXPECT_FALSE(orphan.isAlive());
}

TEST_F(Tweens, LoopingSequenceKeepsItsOrder) {
    std::vector<Vec3> seen;
    // A round takes 0.6 s: 0.2 s of moving, while y goes up and back in two legs of 0.1 s, then
    // 0.3 s of pause and 0.1 s to x = 9.
    Tween::sequence(owner)
        .append(Tween::moveLocalX(owner, box, 4, 0.2f))
        .join(Tween::moveLocalY(owner, box, 2, 0.1f).loops(2, Tween::Loop::Yoyo))
        .appendCallback([&] { seen.push_back(box->localPosition()); })
        .appendInterval(0.3f)
        .append(Tween::moveLocalX(owner, box, 9, 0.1f))
        .loops(2);
    // Falls within the pause, which lasts from 0.2 to 0.5 s.
    test.runSeconds(0.45f);
    EXPECT_EQ(box->localPosition().x, 4);
    test.runSeconds(2);
    // Both rounds record the same place: x has arrived at 4 and y has returned to 0 before the
    // callback runs.
    EXPECT_EQ(seen, std::vector<Vec3>(2, {4, 0, 0}));
    EXPECT_EQ(box->localPosition().x, 9);
}

} // namespace
