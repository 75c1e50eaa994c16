/*
 * Follows missions and challenges from offer to prize, and checks the text records that hold them.
 * An accepted offer lives in a string, which is empty when there is none. Completing it moves the
 * record to a second string, and that keeps the same offer from being shown again. A record is
 * parsed before it is used, so a broken one counts as no mission at all.
 */
#include "game/Scripts/Generals/Missions.h"

#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Missions/MissionProgress.h"
#include "game/Scripts/MainGame/Missions/OfferRecords.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "tests/game/classic/ClassicTest.h"

using namespace Modules;

namespace {

using MissionsTest = ClassicTest;

TEST_F(MissionsTest, BothOffersAreAcceptedAndCompletedOnALongRun) {
    ASSERT_FALSE(dataMissionsUse.empty() || dataChallengeUse.empty()); // The first need no tap.
    play("tap Missions; tap Cancel; wait 0.5");
    EXPECT_EQ(dataMissionsUse, "");
    play("tap Apply; tap Close; wait 0.5; tap Challenge; tap Cancel; wait 0.5; tap Apply; tap "
         "Close");
    // Copied now, because completing them empties the live strings.
    const std::string mission = dataMissionsUse, challenge = dataChallengeUse;

    play("wait 0.5; tap Play; until status play");
    EXPECT_TRUE(shows(fmt::format("0/{}", totalItemMissions)));
    int prizes = 0;
    for (int second = 0; second < 400 && prizes < 2; ++second) {
        play("autoplay 1");
        // Counts the emptied records, 0 to 2. The exchange stores the new count and hands back the
        // old, so the bonus panel is checked just in the second when a prize falls.
        const int done = dataMissionsUse.empty() + dataChallengeUse.empty();
        if (std::exchange(prizes, done) < done)
            EXPECT_TRUE(panelBonus->isActive());
    }
    EXPECT_EQ(std::tuple(dataMissionsOld, dataChallengeOld), std::tuple(mission, challenge));
    EXPECT_EQ(listTextColect, listTextRequire);

    PageMainGame::Instance->ResetGame(); // The server still offers what has just been completed.
    play("wait 0.5; tap Missions; wait 0.5");
    EXPECT_TRUE(shows("No missions right now"));
    play("tap Apply; wait 0.5");
    EXPECT_FALSE(shows("No missions right now"));
}

/// Hours later the server offers another, so what the box shows is the stored record.
TEST_F(MissionsTest, AnAcceptedMissionOutlivesARestart) {
    const auto accepted = MissionRecord::parse(dataMissionsUse);
    ASSERT_TRUE(accepted);
    const std::string texts = playAfterRestart("skip 2; signin; tap tapToPlayBtn; until scene "
                                               "MainGame 60; wait 0.5; tap Missions; wait 0.5; "
                                               "texts")["texts"]
                                  .dump();
    // The quotes are part of the search, so "x3" does not match a text that reads "x30".
    EXPECT_THAT(texts, testing::HasSubstr(fmt::format("\"x{}\"", accepted->count)));
    EXPECT_THAT(texts, testing::HasSubstr(fmt::format("\"x{}\"", accepted->bonusAmount)));
    EXPECT_THAT(texts, testing::HasSubstr("Cancel"));
}

TEST_F(MissionsTest, BadRecordsAreRefusedAndAStoredOneIsDropped) {
    EXPECT_TRUE(MissionRecord::parse(";;2;1;4;0"));
    // Besides wrong lengths and non-numbers, the bounds are tried from outside: 3 in the third
    // field, 0 and -1 in the fourth, 5 in the fifth. The accepted record above sits on the inside
    // with 2, 1 and 4. The last amount does not fit in 32 bits.
    for (const char* bad : {"", "null", ";;0;3;0;5;", ";;3;3;0;5", ";;0;0;0;5", ";;0;-1;0;5",
                            ";;0;3;5;5", ";;0;3;0;x", ";;0;3;0;99999999999"})
        EXPECT_FALSE(MissionRecord::parse(bad)) << bad;
    EXPECT_TRUE(ChallengeRecord::parse(";;CAT;0;2,2"));
    // The third field must be a word of letters, and the last a pair in rising order: "3,2" is
    // refused, while "2,2" passes above.
    for (const char* bad :
         {";;;0;1,2", ";;C4T;0;1,2", ";;CAT;5;1,2", ";;CAT;0;3,2", ";;CAT;0;3", ";;CAT;0;1,"})
        EXPECT_FALSE(ChallengeRecord::parse(bad)) << bad;

    // The 9 in the third field is out of range. The server's answer is made unreadable too, so no
    // fresh offer can cover up what becomes of the stored one, which must also be wiped from the
    // preferences.
    dataMissionsUse = "1;missions;9;3;0;500";
    SaveDataMissions();
    server().setFault("/classic/GetMissions.php", server::Fault::Garbage);
    PageMainGame::Instance->ResetGame();
    play("wait 0.5; tap Missions; wait 0.5");
    EXPECT_TRUE(shows("No missions right now"));
    EXPECT_EQ(engine::preferences().getString("SaveDataMissions"), "");
}

TEST_F(MissionsTest, PrizesAreRoundedCappedAndUsableAtOnce) {
    play("tap Play; until status play");
    totalCoin = 0;
    // Coins go to the nearest hundred, halves to the even one, with 100 as the least: 40 gives
    // 100, 250 gives 200 and 350 gives 400.
    for (const int coins : {40, 250, 350})
        BonusMissionsChallenge(0, "", coins);
    EXPECT_EQ(totalCoin, 100 + 200 + 400);

    // The panel names the full prize of nine, but the stock stops at its maximum. The button must
    // appear in the run already under way.
    BonusMissionsChallenge(4, "", 9);
    play("wait 0.5");
    EXPECT_TRUE(shows("x9"));
    EXPECT_EQ(totalScoreBooster, maxScorebooster);
    EXPECT_EQ(containButtonBuy->childCount(), 1);
}

} // namespace
