/*
 * Checks that clips move objects, fire their events and blend, and that an Animator steps through
 * its states. The tests share two clips: "lift" raises Arm and switches Lamp on halfway, and
 * "sway" swings Lamp for ever. Each test spawns its own figure and advances time by frames, so the
 * expected values follow from clip times at 60 frames a second.
 */
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Clips : testing::Test {
    TestWorld test;
    Library& library = test.declare(R"x(
        <clip name="lift" length="1">
          <track of="Arm" pos="0 0 0, 0 4 0" ease="Linear"/>
          <event at="0.5" call="Lamp:setActive(true)"/>
        </clip>
        <clip name="sway" length="1" loop="true"><wave of="Lamp" pos="2 0 0"/></clip>)x");

    // Arm rests at height 1, not 0, so a clip that ignored the rest pose would show. Lamp starts
    // inactive, so the event has a visible effect.
    Object& spawnFigure(const std::string& component) {
        return test.spawn(
            "<object>" + component +
            R"(<object name="Arm" pos="0 1 0"/><object name="Lamp" active="false"/></object>)");
    }
};

TEST_F(Clips, PlayFromTheRestPoseFireEventsAndBlend) {
    Object& figure = spawnFigure(R"(<AnimationPlayer clips="sway" crossFade="0.2"/>)");
    AnimationPlayer& player = *figure.get<AnimationPlayer>();
    const Object& arm = *figure.find("Arm");
    // At speed 2 the event at 0.5 is due after 0.25 s, which is frame 15: not yet after 14 frames,
    // but after one more.
    player.play(library.load<AnimationClip>("lift"), 2);
    test.runFrames(14);
    EXPECT_FALSE(figure.find("Lamp")->isActive());
    test.runFrames(1);
    EXPECT_TRUE(figure.find("Lamp")->isActive());
    // Halfway, lift adds 2 to the resting height of 1.
    EXPECT_NEAR(arm.localPosition().y, 3, 1e-4);
    test.runFrames(15);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(arm.localPosition().y, 5);

    player.playNamed("sway");
    // Three frames are 0.05 s of the 0.2 s blend, so Arm is still on its way down from 5.
    test.runFrames(3);
    EXPECT_GT(arm.localPosition().y, 2);
    // Now 75 frames or 1.25 s have passed, a quarter into the second round, where the wave peaks
    // at 2. Arm, which sway does not move, is back at rest.
    test.runFrames(72);
    EXPECT_EQ(arm.localPosition().y, 1);
    EXPECT_NEAR(figure.find("Lamp")->localPosition().x, 2, 1e-3);
}

TEST_F(Clips, AnimatorFollowsTriggersInRealTimeAndRestarts) {
    Object& figure = spawnFigure(R"x(<Animator realTime="true">
        <states name="Wait"/>
        <states name="Open" clip="lift" trigger="Go" next="Idle"/>
        <states name="Idle" clip="sway"/>
        <states name="Shut" clip="lift" trigger="End" from="Idle" onEnd="setActive(false)"/>
      </Animator>)x");
    Animator& animator = *figure.get<Animator>();
    // With scene time stopped, only the Animator's real time can move it on.
    Time::setScale(0);
    animator.setTrigger("Go");
    // Shut may follow only Idle, so this trigger has to wait while Open plays.
    animator.setTrigger("End");
    EXPECT_EQ(animator.stateName(), "Open");
    // Open ends at 1 s, Idle gives way to the waiting trigger, and Shut is then half played.
    test.runSeconds(1.5f);
    EXPECT_EQ(animator.stateName(), "Shut");
    test.runSeconds(1);
    EXPECT_FALSE(figure.isActive());
    figure.setActive(true);
    EXPECT_EQ(animator.stateName(), "Wait");
}

TEST_F(Clips, ContentThatCannotPlayIsRefused) {
    // What is lacking, in turn: the Lamp that sway moves, the Lamp that lift's event calls, and a
    // state named B.
    for (const char* object : {
             R"(<object><AnimationPlayer clip="sway"/></object>)",
             R"(<object><AnimationPlayer clip="lift"/><object name="Arm"/></object>)",
             R"(<object><Animator><states name="A" next="B"/></Animator></object>)",
         })
        EXPECT_THROW(test.spawn(object), Error) << object;
}

} // namespace
