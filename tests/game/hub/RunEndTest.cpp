/*
 * Ends runs in different ways and checks what is posted, what the wallets hold and which record
 * stays stored until the server has confirmed it. Most tests end a run through endRun. The contest
 * tests set the shared run state by hand and call HandleGameOver, so that state must be complete
 * before the call. Record counts come from sentTo, which reports only what was sent since it was
 * last asked, so each count belongs to the steps just before it. Coin totals build on a starting
 * balance of 75,000.
 */
#include "game/Scripts/Generals/Bonuses.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/OtherPage/ScoreServer.h"
#include "game/Scripts/View/Results/RunReport.h"
#include "game/UISystem/PageNames.h"
#include "platform/Device.h"
#include "tests/game/hub/LoopTest.h"

#include <malloc.h>

using namespace Modules;
using Modules::Prize;
using server::Fault;
using testing::HasSubstr;

namespace {

using RunEndTest = LoopTest;

TEST_F(RunEndTest, EachOfTheThreeRoadsPostsOneRecordAndTheHubShowsTheNewWallet) {
    service<platform::Device>().uniqueId = "device-1";
    play("launch City");
    // 50.9 is shown and posted as 51, a whole number.
    endRun(50.9, 100);
    EXPECT_TRUE(shows("51"));
    const auto records = sentTo(kRecordPath);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0]["speed"].asText(), "51");

    play("tap playAgainBtn; until status play");
    // 4000 beats the best score, so the high-score page comes first and "back" leads on to the
    // result.
    endRun(4000, 200);
    EXPECT_TRUE(shows("NEW HIGH SCORE"));
    play("back; until screen ResultScreen");
    EXPECT_EQ(sentTo(kRecordPath).size(), 1);

    play("tap playAgainBtn; until status play");
    endRun(70, 300, 2);
    // Two taps in a row count as one, so a single box is gone after the wait.
    play("tap TapBox; tap TapBox; wait 1.1");
    EXPECT_EQ(totalMysteryBox, 1) << "the second tap came too early";
    play("tap TapBox; tap TapBox; wait 1.1; tap TapBox; wait 1");
    EXPECT_TRUE(shows("TOP WORLD"));
    EXPECT_FALSE(shows("Loading"));
    EXPECT_EQ(sentTo(kRecordPath).size(), 1);
    play("tap Friends");

    play("back; wait 1");
    EXPECT_FALSE(shows("TOP WORLD"));
    play("tap Home; tap Leave; until scene Shell; signin");
    // Leaving for the hub must not post the last run again.
    EXPECT_EQ(sentTo(kRecordPath).size(), 0);
    // 75,000 and the three runs' 100, 200 and 300 make 75,600, which the hub shortens to 75.6K.
    EXPECT_EQ(serverWallet().coins, 75'600);
    EXPECT_TRUE(shows("75.6K"));
}

TEST_F(RunEndTest, OnlyAWatchedAdDoublesTheRunAndOnlyOnce) {
    play("launch City");
    endRun(40, 250);
    // The leading "requests" drops the run's own post, so the 0 below means that a closed ad sent
    // no doubling.
    play("requests; tap doubleCoinsAdBtn; wait 0.5; tap CloseAd; wait 2");
    EXPECT_EQ(sentTo(kRecordPath).size(), 0);

    play("tap doubleCoinsAdBtn; watchad; wait 1");
    // The score of 40 counts as 41 here, and twice that is 82.
    EXPECT_TRUE(shows("82"));
    EXPECT_EQ(sentTo(kRecordPath).at(0)["doubleBonus"].asText(), "score_&_coins");
    // Calls the driver directly because the command is meant to fail: the button can be used once.
    EXPECT_THROW(driver().run("tap doubleCoinsAdBtn"), engine::Error);
    // 75,000 and twice 250 make 75,500, read after a restart so that the doubling is known to have
    // lasted.
    EXPECT_EQ(playAfterRestart("signin; state")["wallet"]["coins"].asInt(), 75'500);
}

TEST_F(RunEndTest, APrizeDrawnBeforeTheRefreshSurvivesItAndItsKeysReachTheServer) {
    // Holds back the server's answer, so that the prizes are drawn before the wallet is refreshed.
    play("launch City; hold on");
    endRun(40, 100, 1);
    // payPrize returns what it really paid, which can differ from what was asked: 250 pays 200,
    // and 20 pays 100.
    EXPECT_EQ(payPrize(Prize::Coins, 250, RunReport::creditLocally), 200);
    EXPECT_EQ(payPrize(Prize::Coins, 20, RunReport::creditLocally), 100);
    payPrize(Prize::Keys, 2, RunReport::creditLocally);
    play("hold off; wait 1");
    // 75,000, the run's 100 and the prizes' 200 and 100 make 75,400. A refresh that simply took
    // over the server's wallet would lose the last 300.
    EXPECT_EQ(std::tuple(totalCoin, totalKey), std::tuple(75'400, 12));

    play("tap TapBox; wait 1.1; tap TapBox; tap PlayAgain; until status play");
    const std::int64_t keys = totalKey;
    endRun(40, 0);
    // The next run's record brings the keys to the server. The prize coins stay local, so the
    // server has 75,100.
    EXPECT_EQ(std::tuple(serverWallet().coins, serverWallet().keys), std::tuple(75'100, keys));
}

TEST_F(RunEndTest, AContestRecordThatIsNotDeliveredIsKeptThroughOtherRuns) {
    const auto stored = [] { return engine::preferences().getString(EventDataKey); };
    play("launch City");
    server().setFault(kRecordPath, Fault::HangUp);
    // Makes the run count as a contest with an hour left. Its score is what was added since the
    // last part, 80 less 30, and is recorded as 51.
    IsEvent = "1";
    eventTimer = Time::utcNow() + std::chrono::hours(1);
    previousGameScore = 30;
    scorePlayer = 80;
    HandleGameOver();
    play("wait 1");
    EXPECT_THAT(stored(), HasSubstr(R"("speed":"51")"));
    EXPECT_THAT(play("controls").dump(), HasSubstr("eventBtn"));
    // A contest's result page offers eventBtn in place of another run.
    EXPECT_THROW(driver().run("tap playAgainBtn"), engine::Error);

    IsEvent = "0";
    play("tap eventBtn");
    isComeFromtheEventResultScreen = false;
    play("until scene Shell; signin; launch City");
    server().setFault(kRecordPath, Fault::None);
    // This plain run is delivered, and its success must not clear the contest record still
    // waiting.
    endRun(40, 0);
    EXPECT_THAT(stored(), HasSubstr(R"("speed":"51")"));
}

TEST_F(RunEndTest, ARunWhoseAnswerWasLostIsPaidOnceOverTheNextTwoStarts) {
    constexpr int kCoins = 300;
    const std::int64_t before = serverWallet().coins;
    play("launch City");
    // The server receives the post and pays, but its answer is cut short, so the game must keep
    // the record.
    server().setFault(kRecordPath, Fault::CutShort);
    IsEvent = "1";
    eventTimer = Time::utcNow() + std::chrono::hours(1);
    coinPlayer = kCoins;
    HandleGameOver();
    play("wait 1");
    const std::string id = sentTo(kRecordPath).at(0)["recordId"].asText();
    EXPECT_EQ(serverWallet().coins, before + kCoins);
    EXPECT_THAT(engine::preferences().getString(EventDataKey), HasSubstr(id));

    server().setFault(kRecordPath, Fault::None);
    play("tap eventBtn; until scene Shell; wait 3");
    // Loading the shell again stands for the second start. Over both starts the record may go out
    // only once.
    world().loadScene(kShellScene);
    play("wait 3");
    const auto posts = sentTo(kRecordPath);
    ASSERT_EQ(posts.size(), 1);
    // The same id lets the server recognise the run, so the balance does not rise a second time.
    EXPECT_EQ(posts[0]["recordId"].asText(), id);
    EXPECT_EQ(serverWallet().coins, before + kCoins);
    EXPECT_EQ(engine::preferences().getString(EventDataKey), "");
}

TEST_F(RunEndTest, AContestThatEndsBeforeTheRunStartsReportsNoPlayTime) {
    play("launch City");
    IsEvent = "1";
    PageMainGame::Instance->ResetGame();
    // Set after the reset, so that the time is up before the run has begun to count.
    eventTimer = Time::utcNow();
    play("until screen ResultScreen 5");
    EXPECT_EQ(sentTo(kRecordPath).at(0)["play_time"].asText(), "0");
}

TEST_F(RunEndTest, TheDailyRewardIsOfferedOnceALaunchNotAfterEveryRun) {
    // The flag stays set after the sign-in, and this keeps the reward from opening again on the
    // return to the hub.
    ASSERT_TRUE(isDailyRewardOffered) << "the sign-in has declined it";
    play("launch City");
    endRun(40, 10);
    play("tap homeBtn; until screen HomeScreenScreen; wait 2");
    EXPECT_EQ(state()["popups"].size(), 0);
}

TEST_F(RunEndTest, LongThirtyRoundsLeaveMemoryFlat) {
    // The first rounds fill caches and pools, so the measure is taken at the end of round 6, the
    // seventh, and compared with the end of the last.
    constexpr int kRounds = 30, kWarmUp = 6;
    // 2 << 20 is 2 MiB, far less than a steady leak over 23 rounds might add up to.
    constexpr size_t kSlackBytes = 2 << 20;
    size_t warm = 0;
    for (int round = 0; round < kRounds; ++round) {
        play("launch City");
        endRun(40, 10);
        play("tap homeBtn; until scene Shell; signin; requests");
        if (round == kWarmUp)
            warm = mallinfo2().uordblks;
    }
    EXPECT_LT(mallinfo2().uordblks, warm + kSlackBytes);
    EXPECT_EQ(serverWallet().coins, 75'000 + kRounds * 10);
}

TEST(ScoreServerTest, ShortAndEmptyLinesAreSkipped) {
    // The blank line and "broken;1", which has two fields instead of three, are dropped, leaving
    // Ann and Bo. "Null" as a picture means none, and scores stay text.
    const auto rows = ScoreServer::parseRows("Ann;Null;900\n\nbroken;1\nBo;http://x/a.png;7\n");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0].hasPicture());
    EXPECT_EQ(std::tuple(rows[1].name, rows[1].score), std::tuple("Bo", "7"));
    EXPECT_TRUE(ScoreServer::parseRows("null").empty());
}

} // namespace
