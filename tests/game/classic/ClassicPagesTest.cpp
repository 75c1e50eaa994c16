/*
 * Walks through the pages of the run scene's menu: shop, upgrades, heroes and boards, settings,
 * free gift and rivals. Most tests set the wallet or a level directly, tap through a purchase and
 * compare the coins left with the exact price. Where a choice must last, the save is loaded again
 * and the values are compared after that. They build on a fixture that has already reached the
 * menu, so the page object exists when a test begins.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Mesh.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/MainGame/Hero/SkisController.h"
#include "game/Scripts/MainGame/Hud/PanelShowUseItem.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/OtherPage/ScoreServer.h"
#include "platform/Browser.h"
#include "tests/game/classic/ClassicTest.h"

using namespace Modules;

namespace {

class ClassicPagesTest : public ClassicTest {
protected:
    static PageMainGame& page() { return *PageMainGame::Instance; }
    static bool isMusicPlaying() { return page().object().get<AudioSource>()->isPlaying(); }
};

TEST_F(ClassicPagesTest, TheShopChargesForWhatItDeliversAndRefusesTheRest) {
    const std::int64_t coins = totalCoin, boards = totalShields;
    // One below the limit, so the first head start is sold and the second refused. The 2300 coins
    // are thus one hoverboard and one head start.
    totalHeadStart = maxHeadstart - 1;
    play("tap Shop; tap BuyHoverboard; tap BuyHeadStart; tap BuyHeadStart");
    EXPECT_EQ(std::tuple(totalCoin, totalShields), std::tuple(coins - 2300, boards + 1));
    EXPECT_TRUE(shows("Maximum number"));
    // The refusal stands in place of the total for about a second, so the total is looked for
    // after that.
    play("wait 1.1");
    EXPECT_TRUE(shows("Total: 10"));

    // Opening the second row's description must close the first.
    play("tap HeadStart; wait 0.3; tap ChestBox; wait 0.3");
    EXPECT_TRUE(shows("Holds a random prize."));
    EXPECT_FALSE(shows("Fly ahead on the hoverbike."));

    play("tap BuyChestBox; tap TapBox; wait 1.1; tap TapBox");
    // Set after the box has been opened, so that whatever the box gave cannot lift the coins over
    // the price.
    totalCoin = 2999;
    play("tap BuyScoreBooster");
    EXPECT_TRUE(shows("Not enough coin"));
    EXPECT_EQ(totalCoin, 2999);

    play("tap Rank; tap Shop; back; wait 0.5; tap Play; until status play");
    EXPECT_TRUE(isMusicPlaying());
}

TEST_F(ClassicPagesTest, UpgradesDoubleInPriceAndLengthenThePowerUp) {
    const std::int64_t coins = totalCoin;
    levelUpgradeMagnet = 0;
    play("tap Shop; tap Upgrades");
    // The loop runs once more than there are levels. The five paid taps cost 500 doubled each
    // time, 15500 in all, and the last is met with "Maximum level" and costs nothing.
    for (int taps = 0; taps <= maxLevelItem; ++taps)
        play("tap BuyMagnetLevel");
    EXPECT_TRUE(shows("Maximum level"));
    EXPECT_EQ(totalCoin, coins - (500 + 1000 + 2000 + 4000 + 8000));

    play("tap Play; until status play");
    for (int second = 0; second < 300 && !PanelShowUseItem::of(TypeItems::magnet); ++second)
        play("autoplay 1"); // Until the road brings a magnet.
    // Stops the test if no magnet came in 300 tries, as the next line dereferences the panel. The
    // length there is counted in steps, so the 40 seconds are multiplied by the steps per second.
    ASSERT_TRUE(PanelShowUseItem::of(TypeItems::magnet));
    EXPECT_EQ(PanelShowUseItem::of(TypeItems::magnet)->totalTime, 40 * Time::kStepsPerSecond);
}

TEST_F(ClassicPagesTest, ABoughtHeroRidesABoughtBoardAndNothingIsPaidTwice) {
    totalCoin = 12'000;
    // The first Choose takes a hero already owned, the second buys Hero.2 for 5000 and the third
    // must cost nothing, which leaves 7000. That is too little for Hero.3 at 10000 but enough for
    // the board at 5000.
    play("tap Hero; wait 0.5; tap Choose; tap Hero.2; tap Choose; tap Choose");
    EXPECT_EQ(totalCoin, 7000);
    play("tap Hero.3; tap Choose");
    EXPECT_TRUE(shows("NOT ENOUGH"));
    play("wait 1.1");
    EXPECT_TRUE(shows("10000"));
    play("tap Hero.1");
    EXPECT_TRUE(shows("UNLOCKED"));

    play("tap tabSkis; wait 0.5; tap Board.003; tap Choose; tap Play; until status play");
    play("wait 0.5; doubletap; wait 0.3");
    EXPECT_EQ(totalCoin, 2000);
    EXPECT_EQ(runHero().idHero, "2");
    const Ref<Object> board = runHero().object().find("Skis");
    EXPECT_EQ(board->get<SkisController>()->idSkis, "003");
    EXPECT_TRUE(runHero().object().find("meshShowSkis")->get<Mesh>()->model ==
                board->get<Mesh>()->model);

    // Emptied first, so that the values compared below can come from the save alone.
    codeHeroUse = codeSkisUse = "";
    LoadDataSave();
    EXPECT_EQ(std::tuple(codeHeroUse, codeSkisUse), std::tuple("2", "003"));
    EXPECT_THAT(listSkisUnlock, testing::Contains("003"));
}

TEST_F(ClassicPagesTest, EverySettingChangesAndIsSaved) {
    play("tap Settings; wait 0.5; tap Music; tap Sounds; tap Effects; tap Competitor");
    play("tap CurvedWorld; tap sliderSensitivity; tap Privacy; tap Language; wait 0.5; tap DE");
    play("wait 0.5");
    EXPECT_FALSE(isMusicPlaying());
    EXPECT_TRUE(shows("OPTIONEN"));
    EXPECT_THAT(service<platform::Browser>().lastOpened(), testing::HasSubstr("privacy"));

    play("tap Language; wait 0.5; back; wait 0.5; tap Shop; tap Play; until status play");
    EXPECT_FALSE(isMusicPlaying());
    // The tap lands in the middle of the slider, which gives a sensitivity of 50, and at 50 the
    // swipe distance equals its original value.
    EXPECT_FLOAT_EQ(page().minSwipeDistX, page().originSwipeDistX);
    LoadDataSave();
    EXPECT_EQ(std::tuple(volumeBackground, volumeAction, reducedEffect, countryEnemy, curvedWorld,
                         valueSensitivity, indexLanguage),
              std::tuple(0, 0, 2, 0, 0, 50, 3));
}

TEST_F(ClassicPagesTest, TheBackKeyOpensTheSettingsFromTheMenu) {
    play("back");
    EXPECT_TRUE(page().mesSetting->isActive());
}

class TallShopTest : public ClassicTest {
protected:
    // The size is set in the constructor because SetUp, which runs later, already starts the game.
    TallShopTest() { options.size = {450, 1050}; }
};

TEST_F(TallShopTest, TheSingleUseRowsReachDownToPlay) {
    play("tap Shop; wait 0.5");
    std::map<std::string, double> heights;
    // Heights become shares of the screen, so 0.25 means that the row begins less than 262.5 units
    // above Play. A control that is missing makes at() throw.
    const engine::Json controls = play("controls");
    for (const engine::Json& control : controls["controls"].items())
        heights[control["name"].asText()] = control["y"].asDouble() / 1050;
    EXPECT_LT(heights.at("ScoreBooster") - heights.at("Play"), 0.25);
}

TEST_F(ClassicPagesTest, AFreeGiftWaitsAgainOnceItHasBeenAskedFor) {
    play("skip 1; tap FreeKeys; wait 0.5");
    EXPECT_TRUE(shows("Click view"));
    // The gift is blocked after the ad and comes free again about three seconds later, without
    // leaving the page.
    play("tap ViewAd; wait 13");
    EXPECT_TRUE(shows("Please wait!"));
    play("wait 3.1");
    EXPECT_TRUE(shows("Click view"));
}

TEST(ScoreServerRows, ALineWithoutAWholeScoreIsLeftOut) {
    // Bob has no third field, Cy's is no number and the fourth line has empty fields, so all three
    // are left out. Di's "7 " is kept with its blank cut off. The count is asserted first because
    // the rows are then indexed.
    const auto rows = ScoreServer::parseRows("Ada;Null;12\nBob;Null\nCy;Null;many\n;;\nDi;x;7 \n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tuple(rows[0].name, rows[1].name, rows[1].score), std::tuple("Ada", "Di", "7"));
}

TEST_F(ClassicPagesTest, TheRivalsAreThoseWhoAreNotBehind) {
    EXPECT_GT(fbHighScore.size(), 1u);
    // Every listed score is at least the player's own, and the player's own closes the list.
    EXPECT_THAT(fbHighScore, testing::Each(testing::Ge(totalScore)));
    EXPECT_EQ(fbHighScore.back(), totalScore);
}

} // namespace
