/*
 * Drives the hero with swipes through single pieces of track and checks where he ends up and
 * whether the run goes on. Tests start a run with begin, lay a chunk in his way with approach,
 * act, and then read his place and the state in Modules. That state is shared and outlives each
 * step, so tests that loop set the speed or the enemy's distance again and bring the hero back
 * before the next pass. The last test mixes chunks and swipes at random.
 */
#include "engine/animation/AnimationClip.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hud/PanelShowUseItem.h"
#include "tests/game/run/RunFixture.h"

using testing::AllOf, testing::Ge, testing::Le;

namespace {

using HeroMovesTest = RunFixture;

TEST_F(HeroMovesTest, MovesTakeTheirTimeAtBothEndsOfTheSpeedRange) {
    begin();
    // The two ends of the speed range. The swipe right of the second pass also undoes the swipe
    // left of the first, so the hero finishes in the middle.
    for (const auto& [speed, way] : {std::pair{0.78f, "swipe left"}, {1.5f, "swipe right"}}) {
        Modules::speedGame = speed;
        // Plays the swipe and returns the seconds until isDone holds, with one frame added to what
        // secondsUntil measures.
        const auto timeOf = [&](const char* swipe, const std::function<bool()>& isDone) {
            play(swipe);
            return secondsUntil(isDone) + 1.0f / Time::kFramesPerSecond;
        };
        EXPECT_THAT(timeOf(way, [] { return hero().doneMoveLeftRight; }), AllOf(Ge(0.15), Le(0.2)));
        EXPECT_THAT(timeOf("swipe up", isRunning), AllOf(Ge(0.69), Le(0.81)));
        EXPECT_NEAR(timeOf("swipe down", [] { return !hero().isDown; }), 0.7, 0.05);
    }
}

TEST_F(HeroMovesTest, AMoveThatMustWaitIsMadeLaterButNeverIntoTheWall) {
    begin();
    // The hero goes from x 0 to 5, back to 0 and, by the swipe that had to wait, on to -5. The
    // last swipe left would lead beyond the outer lane and must change nothing.
    play("swipe right; wait 0.3; swipe left; swipe left; wait 0.2; swipe left; wait 1");
    EXPECT_EQ(place().x, -5);
    EXPECT_TRUE(Run::isPlaying());

    // A jump lasts at most about 0.8 s. At 1.1 s the hero can be above 3 only if the second swipe,
    // made in the air, was kept and became a jump of its own.
    play("swipe up; wait 0.5; swipe up; wait 0.6");
    EXPECT_GT(place().y, 3);
    play("swipe down; wait 0.2");
    EXPECT_NEAR(place().y, 0, 0.1);
}

struct Meeting {
    const char* chunk;
    const char* move;
    // Whether the run is still on one second after the move.
    bool survives;
};

class ObstacleTest : public RunFixture, public testing::WithParamInterface<Meeting> {};

// Plays one meeting at both ends of the speed range. After each, the hero is revived and, if he
// has left the middle lane, sent back to it by a swipe left, since the second pass must start from
// the same place as the first.
TEST_P(ObstacleTest, AsksForItsOwnMove) {
    begin();
    for (const float speed : {0.78f, 1.5f}) {
        Modules::speedGame = speed;
        approach(GetParam().chunk, 0.3f);
        play(fmt::format("{}; wait 1", GetParam().move));
        ASSERT_EQ(Run::isPlaying(), GetParam().survives) << speed;

        revive();
        play(hero().numberLaneOld == 0 ? "wait 2" : "swipe left; wait 2");
        ASSERT_TRUE(isRunning());
        EXPECT_NEAR(glm::length(place()), 0, 0.05);
    }
}

// An empty move means running straight on. Hurdle, bar, vehicle and pit appear with both outcomes,
// so an obstacle that never hurts fails here, and so does one that always does.
INSTANTIATE_TEST_SUITE_P(Meetings, ObstacleTest,
                         testing::ValuesIn(std::vector<Meeting>{
                             {"hurdle", "swipe up", true},
                             {"hurdle", "swipe down", false},
                             {"bar", "swipe down", true},
                             {"bar", "swipe up", false},
                             {"block", "swipe up", false},
                             {"vehicle", "swipe right", true},
                             {"vehicle", "", false},
                             {"bush", "", false},
                             {"beside", "swipe right", false},
                             {"pit", "swipe up", true},
                             {"pit", "swipe right", true},
                             {"pit", "", false},
                         }));

TEST_F(HeroMovesTest, APowerUpThatEndsInASlideLetsItGoOnUnderTheBar) {
    begin();
    approach("magnet", -0.1f);
    approach("bar", 0.3f);
    play("swipe down; wait 0.1");
    // Takes the magnet away 0.1 s into a slide of about 0.7 s. If that put the hero back on his
    // feet, the bar would end the run.
    hero().RemoveMagnetItem(true);
    play("wait 1");
    EXPECT_TRUE(isRunning());
}

TEST_F(HeroMovesTest, RunsUpARampAlongTheRoofAndOffItsSide) {
    begin();
    approach("roof", -0.7f);
    EXPECT_NEAR(place().y, 4.6, 0.05);
    EXPECT_TRUE(isRunning());

    approach("roof", -0.1f);
    // The hero is still on the ramp here, so the swipe takes him off its side and down to the road
    // in the left lane.
    ASSERT_TRUE(hero().jumpStartslop);
    play("swipe left; wait 1");
    EXPECT_NEAR(glm::distance(place(), Vec3(-5, 0, 0)), 0, 0.05);
    EXPECT_TRUE(isRunning());
}

TEST_F(HeroMovesTest, ARampIsClimbedEvenOnAPowerUpThatIgnoresObstacles) {
    begin();
    // The flags are set by hand, so the hero stays on the road while the game treats him as
    // carried. Each is cleared as soon as he is on the ramp, and the swipes at the end bring him
    // down from the roof and back to the middle for the next flag.
    for (bool* aloft : {&Modules::useTrampoline, &Modules::useRocket, &Modules::useCable}) {
        *aloft = true;
        approach("roof", 0.1f);
        secondsUntil([] { return hero().jumpStartslop; });
        *aloft = false;
        play("wait 0.6");
        EXPECT_NEAR(place().y, 4.6, 0.05);
        play("swipe left; wait 1.5");
        ASSERT_TRUE(isRunning());
        play("swipe right; wait 0.5");
    }
}

TEST_F(HeroMovesTest, ATunnelIsNoPitAndLocksTheHeadStart) {
    begin();
    approach("tunnel", 0);
    EXPECT_NEAR(place().y, -6, 0.05);
    EXPECT_FALSE(Modules::allowUseHoverbike);

    play("wait 3");
    EXPECT_NEAR(place().y, 0, 0.05);
    EXPECT_TRUE(isRunning() && Modules::allowUseHoverbike && !Modules::isTunnel);
}

TEST_F(HeroMovesTest, ALiftThatRunsOutOverATunnelComesDownPastItsRoof) {
    begin();
    for (const TypeItems lift : {TypeItems::jetpack, TypeItems::hoverbike, TypeItems::trampoline}) {
        SCOPED_TRACE(engine::nameOf(lift));
        hero().RunFunctionItem(lift, place().x, false);
        secondsUntil([] { return place().y > 12; });
        approach("tunnel", 0);
        secondsUntil([] { return Modules::isTunnel; });
        const float aloft = place().y;
        // A lift without a panel gives an empty reference and is left to run out by itself.
        if (const Ref<PanelShowUseItem> slot = PanelShowUseItem::of(lift))
            slot->RemovePanel(true);
        // Starts at the height on entering the tunnel and can only fall, so being equal to aloft
        // at the end means that the hero never sank while over it.
        float lowest = aloft;
        secondsUntil([&] {
            lowest = std::min(lowest, place().y);
            return !Modules::isTunnel;
        });
        EXPECT_EQ(lowest, aloft);
        secondsUntil(isRunning);
        EXPECT_NEAR(place().y, 0, 0.1); // A trampoline lands on a board.
    }
}

TEST_F(HeroMovesTest, ASideHitBouncesBackAndTheNextOneIsCapture) {
    begin();
    // One side hit lowers this from 2 to 1 and bounces the hero back to his lane. The next one, at
    // 1, ends the run.
    Modules::distanceEnemy = 2;
    play("swipe left; wait 0.3; swipe left; wait 0.5");
    EXPECT_EQ(place().x, -5);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_EQ(Modules::speedAddMoreUse, 1);

    play("swipe left; wait 0.5");
    EXPECT_EQ(hero().statusHero, StatusHero::fallC);
    EXPECT_TRUE(Modules::mesSaveMeBox->isActive());
}

// Two obstacles end to end are one wall: meeting both at once is a single side hit.
TEST_F(HeroMovesTest, ASideHitAtTheSeamOfTwoObstaclesIsOneHit) {
    begin();
    Modules::distanceEnemy = 2;
    approach("seam", 0.08f);
    play("swipe left; wait 0.5");
    EXPECT_TRUE(isRunning());
    EXPECT_EQ(place().x, 0);
    // Two hits would have ended the run, as the second one does from a distance of 2.
    EXPECT_EQ(Modules::distanceEnemy, 1);
}

TEST_F(HeroMovesTest, AHoverboardRidesAlongAWallAndTakesOneCrash) {
    begin();
    const auto boards = Modules::totalShields;
    play("doubletap; swipe left; wait 0.3; swipe left; wait 1");
    // On the board the hero may ride beyond the outer lane at -5, and a single swipe right then
    // brings him to the middle.
    EXPECT_LT(place().x, -7);
    play("swipe right; wait 0.5");
    EXPECT_EQ(place().x, 0);

    approach("block", -0.5f);
    EXPECT_TRUE(isRunning());
    EXPECT_FALSE(Modules::useShield);
    EXPECT_EQ(Modules::totalShields, boards - 1);
}

TEST_F(HeroMovesTest, ADiveTakesASwimmerUnderABar) {
    begin(Environment::Underwater);
    approach("bar", 0.3f);
    play("swipe down; wait 1.5");
    EXPECT_TRUE(isRunning());
    EXPECT_NEAR(place().y, 0, 0.05);
}

TEST_F(HeroMovesTest, AWorldsClipsReplaceOnlyTheFirstOfEachList) {
    begin();
    std::vector<std::string> magnetSlides;
    for (const auto& clip : hero().aniDownMagnet)
        magnetSlides.push_back(clip->name);
    EXPECT_THAT(magnetSlides, testing::ElementsAre("hero-slide", "hero-roll-magnet"));
}

TEST_F(HeroMovesTest, RandomSwipesNeverLeaveTheHeroStuckOrUnderTheRoad) {
    begin();
    // A fixed seed gives the same rounds each time, so a failure can be repeated. The 140 rounds
    // use each of the seven chunks 20 times.
    engine::RandomSource dice(7);
    const std::array chunks{"roof", "beside", "tunnel", "trampoline", "hurdle", "bar", "pit"};
    const std::array swipes{"swipe left", "swipe right", "swipe up", "swipe down", "doubletap"};
    for (size_t round = 0; round < 140; ++round) {
        const char* chunk = chunks[round % chunks.size()];
        Modules::speedGame = dice.range(0.78f, 1.5f);
        Modules::distanceEnemy = 2;
        const Object& laid = approach(chunk, 0.6f);
        // Goes on until the chunk is 85 behind or has been put away. The hero is revived before
        // each swipe, so a crash does not end the round.
        while (laid.isActive() && laid.position().z > -85) {
            revive();
            play(swipes[size_t(dice.range(0, 5))]);
            driver().runFrames(dice.range(1, 20));
        }
        play("wait 0.5");
        revive();
        // The hero must still obey: from a left lane he is sent right, otherwise left, so this
        // swipe never leads into a wall.
        play(hero().numberLaneOld < 0 ? "swipe right" : "swipe left");
        play("wait 1.6");
        revive();
        play("wait 0.1");
        ASSERT_TRUE(isRunning() && std::abs(place().y) < 0.05) << round << chunk << state().dump();
    }
}

} // namespace
