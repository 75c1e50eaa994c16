/*
 * Checks contacts, grounding and queries with a runner that stands at the origin while the scenery
 * moves past it. `lay` builds the track and `roll` shifts it by a fixed step before each frame, so
 * the physics has to work from relative motion. `Witness` sits on the runner and writes what it
 * hears into one list, which lets a test compare the order of events as well as their number.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Notes each event as a mark and the other object's name: + and - for contacts, > and < for
// triggers. `last` keeps the latest contact to begin, even after it has ended.
class Witness : public Component, public ContactListener {
public:
    void onContactBegin(const Contact& contact) override {
        heard.push_back("+" + contact.other->object().name);
        last = contact;
    }
    void onContactEnd(Collider& other) override { heard.push_back("-" + other.object().name); }
    void onTriggerEnter(Collider& other) override { heard.push_back(">" + other.object().name); }
    void onTriggerExit(Collider& other) override { heard.push_back("<" + other.object().name); }

    std::vector<std::string> heard;
    Contact last;
};

using Heard = std::vector<std::string>;

/// A runner 1 wide and 2 tall, with its feet at the origin, and a track that moves toward it.
class PhysicsTest : public testing::Test, protected TestWorld {
protected:
    void lay(std::string_view pieces) {
        // One parent holds all the pieces, so `roll` can move them together. The frame that
        // follows already reports what touches the runner at rest.
        track = spawn(fmt::format("<object>{}</object>", pieces));
        runFrames();
    }
    void roll(float speed, int frames, const std::function<void()>& eachFrame = [] {}) {
        for (int i = 0; i < frames; ++i) {
            track->translate({0, 0, -speed / Time::kFramesPerSecond});
            runFrames();
            eachFrame();
        }
    }

    Object& runner = spawn(R"(<object><Body gravity="40" stepHeight="0.5"/>
                                      <Collider center="0 1 0" size="1 2 1"/></object>)");
    Body& body = *runner.get<Body>();
    Witness& witness = runner.add<Witness>();
    Ref<Object> track;
};

TEST_F(PhysicsTest, NothingThinIsMissedAt225UnitsASecond) {
    body.useGravity = false;
    lay(R"(<object name="coin" pos="0.8 1 6"><Collider form="Sphere" isTrigger="true"/></object>
           <object name="wide" pos="1.1 1 6"><Collider form="Sphere" isTrigger="true"/></object>
           <object name="wall" pos="0 1 13.1"><Collider size="4 1 0.01"/></object>)");
    // At 60 frames a second each step is 3.75. The coin goes from z 2.25 to -1.5 and the wall from
    // 1.85 to -1.9, so neither overlaps the runner at the end of a frame, and only a sweep between
    // frames finds them.
    roll(225, 6);

    EXPECT_EQ(witness.heard, (Heard{">coin", "<coin", "+wall", "-wall"}));
    EXPECT_NEAR(glm::distance(witness.last.point, Vec3(0, 1, 0.5f)), 0, 0.01);
    // The centre is the one at the moment of touch. By the end of that frame the wall is already
    // behind the runner.
    EXPECT_GT(witness.last.otherCenter.z, 0);
    EXPECT_EQ(runner.position(), Vec3(0));
}

TEST_F(PhysicsTest, RunsLevelOverSeamsAndHearsOfTheNextFloorFirst) {
    lay(R"(<object name="a" pos="0 -1 0"><Collider size="9 2 20"/></object>
           <object name="b" pos="0 -1 20"><Collider size="9 2 20"/></object>)");
    // The track moves 25 in all, 1.25 a frame. The runner is 1 deep, so it reaches `b` after 9.5
    // and leaves `a` after 10.5, and in between it stands on both.
    roll(75, 20, [&] { EXPECT_NEAR(runner.position().y, 0, 0.02); });

    EXPECT_EQ(witness.heard, (Heard{"+a", "+b", "-a"}));
    EXPECT_NEAR(witness.last.point.y, 0, 0.02);
}

TEST_F(PhysicsTest, FollowsSlopesUpAndDownAndStepsOntoALowLedge) {
    // The first ramp climbs 10 * sin 30° = 5 and the second falls about 5.2, back to the floor.
    // The ledge's top is at 0.4, below the step height of 0.5, and its middle is under the runner
    // after 50 frames.
    lay(R"(<object pos="0 -1 0"><Collider size="9 2 200"/></object>
           <object pos="0 0 5" rot="-30 0 0"><Collider center="0 -1 5" size="9 2 10"/></object>
           <object pos="0 5 13.66" rot="15 0 0"><Collider center="0 -1 10" size="9 2 20"/></object>
           <object pos="0 0 50"><Collider size="9 0.8 20"/></object>)");
    float highest = 0;
    roll(60, 50, [&] {
        EXPECT_TRUE(body.ground());
        highest = std::max(highest, runner.position().y);
    });

    EXPECT_NEAR(highest, 5, 0.2);
    EXPECT_NEAR(runner.position().y, 0.4, 0.02);
}

TEST_F(PhysicsTest, AWallStopsASidewaysMoveButNotATeleportOrAKinematicBody) {
    body.useGravity = false;
    lay(R"(<object name="wall" pos="3 0 0"><Collider size="0.1 9 9"/></object>)");
    const auto moveTo = [&](float x) {
        body.movePosition({x, 0, 0});
        runFrames();
        return runner.position().x;
    };
    // The wall's near face is at 3 - 0.05 = 2.95, and the runner is half a unit wide on that side,
    // which leaves 2.45.
    EXPECT_NEAR(moveTo(5), 2.45, 0.02);
    EXPECT_EQ(witness.last.normal, -kRight);

    body.teleport({6, 0, 0});
    // The teleport has put the runner beyond the wall, so nothing stands between 6 and 5.
    EXPECT_EQ(moveTo(5), 5);
    body.isKinematic = true;
    EXPECT_EQ(moveTo(0), 0);
    EXPECT_EQ(witness.heard, (Heard{"+wall", "-wall"}));
}

TEST_F(PhysicsTest, FallsOnlyWhileAwakeAndLandsFromAnySpeed) {
    // Put to sleep before the floor is laid, since `lay` runs a frame in which gravity would
    // already pull.
    body.sleep();
    lay(R"(<object pos="0 -50 0"><Collider size="9 0.02 9"/></object>)");
    runFrames(5);
    EXPECT_EQ(runner.position().y, 0);

    body.wakeUp();
    // That is 15 units a frame against a floor 0.02 thick.
    body.velocity.y = -900;
    runFrames(10);
    EXPECT_NEAR(runner.position().y, -50, 0.03);
    EXPECT_EQ(body.velocity.y, 0);
}

TEST_F(PhysicsTest, QueriesHonourMasksShapesAndTriggers) {
    lay(R"(<object name="gate" pos="0 0 5"><Collider isTrigger="true"/></object>
           <object name="ball" pos="0 0 10" layer="Toys"><Collider form="Sphere"/></object>
           <object name="turned" pos="0 0 20" rot="0 45 0" scale="2"><Collider/></object>)");
    const auto distance = [](float reach, std::string_view layers) {
        const auto hit = physics().raycast({0, 0.1f, 0}, kForward, reach, LayerMask::parse(layers));
        return hit ? hit->distance : -1;
    };
    // The ray passes over the trigger and meets the ball 0.1 above its centre, at 10 - sqrt(0.25 -
    // 0.01) = 9.51.
    EXPECT_NEAR(distance(Physics::kUnlimited, "all"), 9.51, 0.01);
    EXPECT_NEAR(distance(30, "all -Toys"), 20 - std::sqrt(2), 0.01);
    EXPECT_EQ(distance(9, "all"), -1);

    Heard found;
    // The gate's near face is 6.5 away and just inside. The turned box's nearest edge, at 20 -
    // sqrt(2), is 6.59 away and just outside. Switching off each find must not upset the search
    // that is still running.
    physics().overlapSphere({0, 0, 12}, 6.55f, {}, [&](Collider& each) {
        found.push_back(each.object().name);
        each.object().setActive(false);
    });
    EXPECT_EQ(found, (Heard{"gate", "ball"}));
}

} // namespace
