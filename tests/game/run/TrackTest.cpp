#include "app/DirectRun.h"
#include "game/Scripts/Generals/ResumePoint.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hud/ButtonItemBuy.h"
#include "game/Scripts/MainGame/Setup/CreatePoolTerrains.h"
#include "tests/game/run/RunFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestWorld.h"

namespace {

using TrackTest = RunFixture;

TEST_F(TrackTest, SwapsNeverLeaveAHole) {
    begin();
    Modules::speedGame = Modules::maxSpeedGame;
    std::set<std::string> successions;
    driver().runUntil(
        [&] {
            for (size_t i = 1; i < 4; ++i) {
                EXPECT_TRUE(track().listShowTerrain[i]->isActive());
                EXPECT_NEAR(track().shownChunk(i).z() - track().shownChunk(i - 1).z(), 180, 0.01);
            }
            successions.insert(track().shownChunk(0).codeTerrain +
                               track().shownChunk(1).codeTerrain);
            return HasFailure();
        },
        200);
    EXPECT_GT(successions.size(), 6);
}

TEST(TrackPlanTest, ThePackerRefusesABadPlan) {
    TestWorld world;
    const auto problemOf = [&](std::string_view chunks, std::string_view more) {
        const auto problems = world
                                  .declare(fmt::format(R"(<chunk code="X" kit="Test" {}/>
                <environment sky="Test.Day" chunks="{}" match="E0 E1 E2 E3 E4"/>)",
                                                       more, chunks))
                                  .findProblems();
        return problems.empty() ? "" : problems.front();
    };
    EXPECT_THAT(problemOf("E0 E1 E2 E3 Z99", ""), testing::HasSubstr("Z99"));
    EXPECT_THAT(problemOf("E0 E1 E2 E3 E4 E5 X", "alternatives='Z98'"), testing::HasSubstr("Z98"));
    EXPECT_THAT(problemOf("X X X X", ""), testing::HasSubstr("5 chunks"));
}

/// The real bundles, played as a new player would.
class EveryEnvironment : public RunFixture, public testing::WithParamInterface<Environment> {
protected:
    void SetUp() override {
        if (!DirectRun::hasBundle(GetParam()))
            GTEST_SKIP() << "it has no bundle";
        options.run = GetParam();
        play("until status play");
        // With no board in the wallet, none takes a crash and hides an unfair spot.
        Modules::totalShields = 0;
        while (Modules::isTutorialPending())
            play("autoplay 1");
    }
};

/// The codes of the chunks that a run lays.
std::set<std::string> chunkCodes() {
    std::set<std::string> codes;
    const auto& pool = *Modules::poolTerrains->get<CreatePoolTerrains>();
    for (const Ref<Object>& chunk : pool.listUseTerrain[0].listTerrain)
        codes.insert(chunk->get<TerrainInformation>()->codeTerrain);
    return codes;
}

// Two minutes at least, and on until every chunk of the set has come by; autoplay fails on a crash.
// Chance can keep a chunk away for long, as bonus roads bring some tracks back to their first ones.
TEST_P(EveryEnvironment, IsFairAtTopSpeedOnEveryChunk) {
    constexpr double kStep = 0.5, kLeast = 120, kMost = 1800;
    Modules::speedGame = 1.45f;
    std::set<std::string> unseen = chunkCodes();
    for (double played = 0; played < kLeast || (played < kMost && !unseen.empty());) {
        play(fmt::format("autoplay {}", kStep));
        played += kStep;
        unseen.erase(track().shownChunk(0).codeTerrain);
    }
    EXPECT_THAT(unseen, testing::IsEmpty());
}

TEST_P(EveryEnvironment, EndsAnIdleRunSoonAndRevivesOntoSolidGround) {
    play("until status over 30");
    for (int crash = 0; crash < 20; ++crash) {
        play("wait 1");
        revive();
        play("wait 0.4");
        ASSERT_TRUE(Run::isPlaying()) << state().dump();
        play("until status over 60");
    }
}

INSTANTIATE_TEST_SUITE_P(Bundles, EveryEnvironment,
                         testing::ValuesIn(engine::valuesOf<Environment>()),
                         [](const auto& each) { return std::string(nameOf(each.param)); });

// The pacer's longest frame: the bot must dodge as a player would on a machine that busy, where
// obstacles move six of its frames' worth between two looks.
TEST_F(TrackTest, TheBotPlaysOnFramesAsLongAsABusyMachinesLong) {
    constexpr double kBusyFrame = 0.1;
    options.run = Environment::City;
    play("until status play");
    Modules::totalShields = 0;
    driver().setFrameSeconds(kBusyFrame);
    play("autoplay 180");
}

/// Five minutes of City on each of ten seeds, without a revive: the track is fair at top speed.
class LongCityRun : public RunFixture, public testing::WithParamInterface<int> {};

TEST_P(LongCityRun, SurvivesFiveMinutesAtTopSpeed) {
    options.run = Environment::City;
    options.seed = GetParam();
    play("until status play");
    EXPECT_TRUE(survives(300)) << state().dump();
    // The ramp's last step passes the top for a second, before the clamp.
    constexpr float kRampStep = 0.003f;
    EXPECT_GE(Modules::speedGame, Modules::maxSpeedGame);
    EXPECT_LT(Modules::speedGame, Modules::maxSpeedGame + 2 * kRampStep);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongCityRun, testing::Range(1, 11));

class TutorialTest : public RunFixture {};

TEST_F(TutorialTest, TeachesInOrderAndItsBoardIsFree) {
    options.run = Environment::City;
    play("until status play");
    Modules::totalShields = 0;
    Modules::totalHeadStart = 1;
    play("doubletap; swipe right; wait 0.3; swipe right; wait 0.3; swipe up; wait 1");
    EXPECT_TRUE(Modules::stepGuide == 0 && !Modules::useShield && place().x == 5);

    play("swipe left; wait 0.3; swipe right; wait 0.3; swipe up; wait 1; swipe down; wait 1");
    play("doubletap; wait 25");
    EXPECT_EQ(Modules::stepGuide, 5);
    play("doubletap");
    EXPECT_FALSE(Modules::useShield);
    EXPECT_EQ(Modules::totalShields, 0);
    EXPECT_EQ(Modules::scorePlayer, 0);
}

TEST_F(TutorialTest, EndsWithAHeadStartWhenOneIsHeld) {
    options.run = Environment::City;
    play("until status start");
    Modules::totalHeadStart = 1;
    play("until status play; swipe left; wait 0.3; swipe right; wait 0.3; swipe up; wait 1");
    const auto button = Modules::containButtonBuy->getBelow<ButtonItemBuy>();
    button->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 1);

    play("swipe down; wait 1; doubletap; wait 1");
    button->ClickButton();
    play("wait 2");
    EXPECT_TRUE(Modules::useCable && Modules::gameGuide == "NO");
    EXPECT_EQ(Modules::totalHeadStart, 0);
    EXPECT_FALSE(Modules::panelGameGuide->isActive());
    play("autoplay 25");
}

TEST_F(TrackTest, AFallOverboardStepsTheResumePointBack) {
    begin(Environment::SteamPunk);
    hero().object().setPosition({0, -3, 0});
    Modules::UpdateIndexRunTerrain();
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, track().shownChunk(0).z() - 25);
}

TEST_F(TrackTest, TheSameSeedGivesTheSameRun) {
    const auto endOf = [](int seed) {
        ChildProcess game({ChildProcess::built("trevanto-drive"), "--run", "City", "--seed",
                           std::to_string(seed)});
        game.writeLine("autoplay 60");
        const std::string played = game.readLine();
        game.writeLine("state");
        return played + game.readLine();
    };
    const std::string first = endOf(5);
    EXPECT_EQ(endOf(5), first);
    EXPECT_NE(endOf(6), first);
}

} // namespace
