/*
 * Pins down when objects and components are created, started, copied and destroyed, and what ends
 * with them. `Probe` components log their calls and count frames and ticks. Scene loads and
 * destruction take effect in a frame, so the tests compare the state before `runFrames` with the
 * state after it. References are kept as `Ref` where the object may go, since they turn empty and
 * do not dangle.
 */
#include "tests/engine/scene/Probe.h"
#include "tests/support/CaughtErrors.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Lifetime : testing::Test, TestWorld {
    Probe& probe(std::string name, Ref<Object> parent = {}) {
        return Object::create(std::move(name), parent).add<Probe>();
    }
};

// Ticks once before it first waits, so starting it already counts 1. The routine belongs to the
// component that starts it, which need not be the probe it ticks.
Routine tickForever(Probe& probe) {
    for (;;) {
        probe.Tick();
        co_await nextFrame();
    }
}

TEST_F(Lifetime, SceneCreatesEverythingBeforeAnyStartAndLeavesInactiveObjectsAsleep) {
    declare(R"(<scene name="S"><object name="a"><Probe/></object><object name="b"><Probe/></object>
               <object name="c" active="false"><Probe/></object></scene>)");
    world.loadScene("S");
    // The load is only asked for here. `takeCalls` also empties the log, so each check sees just
    // what came since the last.
    EXPECT_EQ(Probe::takeCalls(), "");
    runFrames();
    EXPECT_EQ(Probe::takeCalls(), "a.create a.enable b.create b.enable a.start b.start");

    world.root().find("c")->setActive(true);
    EXPECT_EQ(Probe::takeCalls(), "c.create c.enable");
    runFrames();
    EXPECT_EQ(Probe::takeCalls(), "c.start");
}

TEST_F(Lifetime, HandlerDestroysItsOwnObjectAndTheRestOfTheEventStillRuns) {
    const Ref<Probe> self =
        spawn(R"(<object><Probe onPoke="Probe.Vanish; Probe.Tick"/></object>)").get<Probe>();
    self->onPoke();
    // The object destroyed by the first handler stays usable until the frame, so the second
    // handler can still reach it.
    EXPECT_EQ(self->ticks, 1);
    runFrames();
    EXPECT_FALSE(self);

    // A new object may move into the freed place, and the old reference must not take it for its
    // own.
    probe("takes the freed slots");
    EXPECT_FALSE(self);
    EXPECT_THROW(self->Tick(), Error);
}

TEST_F(Lifetime, EmptyReferenceEndsOnlyTheCallThatUsedIt) {
    Probe& faulty = probe("faulty");
    const Probe& sound = probe("sound");
    // `partner` is empty, so this throws in each frame. Both probes still reach two frames, as the
    // error ends one call and not the update.
    faulty.everyFrame = [&] { faulty.partner->setActive(false); };
    const ExpectCaught caught("empty reference to engine::Object");
    runFrames(2);
    EXPECT_EQ(faulty.frames, 2);
    EXPECT_EQ(sound.frames, 2);
}

TEST_F(Lifetime, CopyTakesCurrentStateAndRemapsOnlyInnerReferences) {
    Object& outside = Object::create("outside");
    Object& original = spawn(R"(
        <object name="Card"><Probe onPoke="Probe.Tick"><rows label="x" target="inner"/></Probe>
          <object name="inner" active="false"/></object>)");
    original.get<Probe>()->amount = 7;
    // Points outside the copied tree, so the copy keeps the same target. The row that points to
    // `inner` must lead to the copy's own child instead.
    original.get<Probe>()->partner = outside;

    Object& copy = instantiate(original);
    Probe& twin = *copy.get<Probe>();
    twin.onPoke();
    EXPECT_EQ(copy.name, "Card(Clone)");
    EXPECT_EQ(twin.amount, 7);
    EXPECT_EQ(twin.partner.get(), &outside);
    EXPECT_EQ(twin.rows.at(0).target, copy.find("inner"));
    EXPECT_EQ(twin.ticks, 1);
    EXPECT_EQ(original.get<Probe>()->ticks, 0);
}

TEST_F(Lifetime, InactiveObjectLosesItsRoutinesAndCallsButKeepsItsTimers) {
    Object& parent = Object::create("parent");
    Probe& child = probe("child", parent);
    child.start(tickForever(child));
    child.after(0.5f, [&] { child.amount = 1; });
    EXPECT_EQ(child.ticks, 1);

    parent.setActive(false);
    runSeconds(1);
    // No frame ran before the parent was switched off, so the sum is still 0.
    EXPECT_EQ(child.frames + child.steps, 0);
    EXPECT_EQ(child.amount, 1);
    parent.setActive(true);
    runFrames(3);
    // Becoming active again does not revive the routine: the only tick is the one from its start.
    EXPECT_EQ(child.ticks, 1);
}

TEST_F(Lifetime, SceneLoadEndsWhatItsComponentsBeganButSparesPersistentObjects) {
    const Ref<Probe> passing = probe("passing");
    Probe& kept = probe("kept", passing->object());
    kept.object().keepAcrossScenes();
    // Started by `passing` but ticking `kept`, so the surviving probe shows whether the routine
    // ended with its owner.
    passing->start(tickForever(kept));
    passing->after(0.5f, [] { FAIL(); });
    const Callback<int> reply(passing.get(), [](int) { FAIL(); });

    world.loadScene("Empty");
    runFrames();
    const int ticks = kept.ticks;
    runSeconds(1);
    reply(0);
    EXPECT_FALSE(passing);
    EXPECT_EQ(kept.ticks, ticks);
    // One frame for the load and 60 for the second after it.
    EXPECT_EQ(kept.frames, 61);
}

TEST_F(Lifetime, UnknownSceneLeavesTheOldOneRunning) {
    const Ref<Probe> resident = probe("resident");
    const ExpectCaught caught("Nowhere");
    world.loadScene("Nowhere");
    runFrames();
    EXPECT_TRUE(resident);
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPlaceWhenAsked) {
    Object& parent = spawn(R"(<object pos="1 2 3" rot="0 90 0" scale="2"/>)");
    Object& child = spawn(R"(<object pos="5 0 0" rot="20 30 40"/>)");
    child.setParentKeepingWorld(parent);
    EXPECT_LT(glm::distance(child.position(), Vec3(5, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(child.angles(), Vec3(20, 30, 40)), 1e-2f);
    // The parent is turned by 90 degrees, so its forward is the world's x and takes the child from
    // 5 to 6. Its scale of 2 does not lengthen the step.
    parent.translate(kForward);
    EXPECT_LT(glm::distance(child.position(), Vec3(6, 0, 0)), 1e-4f);
    // A parent cannot become the child of its own child, as that would close a loop.
    EXPECT_THROW(parent.setParent(child), Error);
}

} // namespace
