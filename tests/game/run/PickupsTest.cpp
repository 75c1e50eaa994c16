/*
 * Plays short scripted runs and checks what pickups, power-ups and special chunks do to the hero,
 * the wallet, the camera and the fog. A test starts with begin(), brings a chunk up with
 * approach(), lets frames pass with play() or secondsUntil(), and then reads the state in Modules
 * and in the scene's objects. Counters and flags carry over between the steps of a test, so later
 * expectations build on earlier pickups. Two suites repeat their test in several environments.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Effects/ChangeHeightFog.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "tests/game/run/RunFixture.h"

namespace {

using PickupsTest = RunFixture;

TEST_F(PickupsTest, CoinsCountOnceWithOrWithoutAMagnet) {
    begin();
    // With -1 the chunk's middle goes a second past the hero, so its coins are behind him before
    // the count.
    approach("coins", -1);
    EXPECT_EQ(Modules::coinPlayer, 4);

    approach("magnet", -0.1f);
    approach("coins", -1);
    // The same chunk gives 4 coins without the magnet and 9 with it, 13 in all; a coin counted
    // twice would push the total higher.
    EXPECT_EQ(Modules::coinPlayer, 4 + 9);
}

TEST_F(PickupsTest, SubstitutesStandInAndAPickedUpHeadStartIsSaved) {
    begin();
    const auto keys = Modules::totalKey;
    approach("substitutes", -1);
    EXPECT_TRUE(Run::isPlaying());
    EXPECT_EQ(Modules::coinPlayer, 3);
    EXPECT_EQ(Modules::totalKey, keys + 1);
    EXPECT_FALSE(Modules::useMagnet);

    const int headStarts = Modules::totalHeadStart;
    approach("headStart", -0.1f);
    // Reading the save back first makes the check cover the stored count, not just the one in
    // memory.
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalHeadStart, headStarts + 1);
}

TEST_F(PickupsTest, EachTimedPowerUpIsWornWorksAndComesOff) {
    struct PowerUp {
        const char* chunk;
        // A reference, so that each look reads the live flag; a copy would keep the value from
        // when the list was built.
        const bool& isOn;
        const char* model;
        std::function<bool()> works;
    };
    const auto jumpsHigh = [&] { return play("swipe up; wait 0.5"), place().y > 8; };
    const auto flies = [&] { return play("wait 2; swipe up; wait 1"), place().y == 20; };
    const auto passesABlock = [&] { return approach("block", -0.2f), Run::isPlaying(); };
    begin();
    for (const PowerUp& each : std::vector<PowerUp>{
             {"sneaker", Modules::usePower, "ShoeLeft", jumpsHigh},
             {"invisibility", Modules::useInvisibility, "Invisibility", passesABlock},
             {"xpoint", Modules::useXPoint, nullptr, [] { return Modules::xPointPlayer == 2; }},
             {"jetpack", Modules::useRocket, "Rocket", flies},
             {"hoverbike", Modules::useCable, "Cable", flies}}) {
        SCOPED_TRACE(each.chunk);
        approach(each.chunk, 0);
        const double start = Time::now();
        // xpoint has no model to look for, so its flag alone tells whether it is worn.
        const auto isWorn = [&] {
            return each.model ? bool(hero().object().find(each.model)) : each.isOn;
        };
        // The && stops at the first false, so works() plays its frames only if the power-up is on
        // and worn. Those frames count towards the time measured from start.
        EXPECT_TRUE(each.isOn && isWorn() && each.works());

        secondsUntil([&] { return !each.isOn; });
        // The chunk's id doubles as the name of a TypeItems value, so a new row in the list needs
        // an id that matches one.
        const TypeItems kind = *engine::enumNamed<TypeItems>(each.chunk);
        EXPECT_NEAR(Time::now() - start, Modules::GetTimeItemUse(kind).x + 0.4, 0.3);
        play("wait 2");
        EXPECT_TRUE(isRunning() && !isWorn() && Modules::speedAddMoreUse == 1);
    }
    EXPECT_EQ(Modules::xPointPlayer, 1);
}

TEST_F(PickupsTest, TheBlasterClearsTheLane) {
    begin();
    Modules::totalBlaster = 1;
    hero().UseBlaster();
    for (const char* obstacle : {"hurdle", "bar", "vehicle"})
        approach(obstacle, -0.2f);
    EXPECT_TRUE(Run::isPlaying());
    EXPECT_EQ(Modules::totalBlaster, 0);
}

TEST_F(PickupsTest, ATrampolineThrowsTheHeroThroughItsCoinsAndOntoABoard) {
    begin();
    for (const float speed : {0.78f, 1.5f}) {
        Modules::speedGame = speed;
        // Starts each speed from zero, so that both flights must gather 100 coins on their own.
        Modules::coinPlayer = 0;
        approach("trampoline", -0.1f);
        secondsUntil(isRunning);
        EXPECT_GE(Modules::coinPlayer, 100);
        EXPECT_TRUE(Modules::useShield);
    }
}

TEST_F(PickupsTest, HighCoinsGoWithTheFlightAndNoCoinFliesIntoTheCamera) {
    begin();
    Object& chunk = approach("aloft", 2);
    const auto coins = chunk.getAllBelow<ItemInformation>();
    // Both searches are dereferenced at once, so the chunk must hold at least one coin of each
    // kind.
    const auto high = *std::ranges::find_if(coins, [](auto each) { return each->heightItem; });
    const auto level = *std::ranges::find_if(coins, [](auto each) { return !each->heightItem; });
    for (const bool isAloft : {true, false}) {
        Modules::useTrampoline = isAloft;
        play("wait 0.1");
        EXPECT_EQ(high->isUpForGrabs(), isAloft);
    }
    secondsUntil([&] { return !level->object().isActive(); });
    EXPECT_NEAR(level->object().position().z, -1, 2);
}

TEST_F(PickupsTest, AGateBorrowsTheCameraForTwoSecondsAndIsGone) {
    begin();
    // Held as a Ref across the waits, so that the last check can tell that the gate has gone.
    const Ref<Object> gate = approach("gate", 0.2f).find("gate");
    const Object& camera = CameraController::instance->object();
    play("wait 2");
    EXPECT_GT(camera.position().y, 25);
    play("wait 1.5");
    EXPECT_NEAR(camera.position().y, 10, 0.5);
    EXPECT_FALSE(gate);
}

class BalloonTest : public RunFixture, public testing::WithParamInterface<Environment> {};

TEST_P(BalloonTest, RisesIntoFogThatFollowsItsHeightAndLandsInPlay) {
    begin(GetParam());
    const Camera& camera = *CameraController::instance->object().get<Camera>();
    const ChangeHeightFog& fog = *camera.object().get<ChangeHeightFog>();
    const bool isSea = GetParam() == Environment::Underwater;
    const Color clear = camera.fogColor;
    const Vec2 onGround{camera.fogStart, camera.fogEnd};
    // The alpha checks below speak for the visible backdrop only if it is the very material that
    // the fog fades.
    ASSERT_TRUE(fog.matBGFakeCity && camera.backdrop == fog.matBGFakeCity);
    approach("balloon", 0.3f);
    play("until status flyScene");
    // The flight's fog starts nearer than the view on the ground, and closes from there.
    const Vec2 flight{70, 130};
    EXPECT_GT(onGround.y, flight.y);
    for (const float height : {20.0f, 50.0f}) {
        secondsUntil([&] { return place().y > height; });
        // Closeness is 0 at height 0 and 1 at maxHeight. At 0.8 the fog would start at 70 * 0.2 =
        // 14, while its end, 130 * 0.2 = 26, is held at 30. It is taken before the short wait, so
        // the tolerances must cover the climb in between.
        const float closeness = place().y / fog.maxHeight;
        play("wait 0.02");
        EXPECT_NEAR(camera.fogStart, std::max(0.0f, flight.x * (1 - closeness)), 3) << height;
        EXPECT_NEAR(camera.fogEnd, std::max(30.0f, flight.y * (1 - closeness)), 4) << height;
        EXPECT_NEAR(fog.matBGFakeCity->color.a, std::max(0.0f, 1 - closeness), 0.1) << height;
        EXPECT_EQ(camera.fogColor, isSea ? fog.ColorSea : clear);
        EXPECT_EQ(fog.matBGFakeCity->color.withAlpha(1), fog.colorOrigin);
    }
    EXPECT_EQ(camera.fogStart, 0);
    EXPECT_EQ(camera.fogEnd, 30);

    play("until status play; swipe up; wait 0.4");
    EXPECT_GT(place().y, 4);
    EXPECT_EQ(Vec2(camera.fogStart, camera.fogEnd), onGround);
    EXPECT_EQ(camera.fogColor, clear);
    EXPECT_EQ(fog.matBGFakeCity->color, fog.colorOrigin);
}

INSTANTIATE_TEST_SUITE_P(Worlds, BalloonTest,
                         testing::Values(Environment::Forest, Environment::Underwater));

class BonusRoadTest : public RunFixture, public testing::WithParamInterface<Environment> {};

TEST_P(BonusRoadTest, LeadsToItsBoxOrAGapAndBack) {
    begin(GetParam());
    for (const bool isSteered : {true, false}) {
        approach("bonus", 0.3f);
        play("until status bonusEffect; until status play");
        ASSERT_TRUE(Modules::useBonus);
        EXPECT_NEAR(track().shownChunk(0).z(), -15, 2);
        EXPECT_LT(Modules::speedGame, 1);

        // Steps of 0.1 seconds notice the end of the road soon after it comes. Steered, the hero
        // must still be above -1 by then; left alone, he must have dropped below it.
        while (Run::isPlaying())
            play(isSteered ? "autoplay 0.1" : "wait 0.1");
        EXPECT_EQ(place().y > -1, isSteered);
        play("until status play; wait 2");
        EXPECT_TRUE(isRunning() && !Modules::useBonus);
        EXPECT_EQ(track().indexScenesNow, 0);
    }
}

// Forest rewinds fastest, Underwater swaps clips, and a winter night has a longer road.
INSTANTIATE_TEST_SUITE_P(Rules, BonusRoadTest,
                         testing::Values(Environment::Forest, Environment::Underwater,
                                         Environment::WinterWonderland));

} // namespace
