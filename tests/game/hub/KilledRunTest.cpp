#include "game/GlobalScript/StartUp/PendingRuns.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "tests/game/hub/LoopTest.h"

using engine::Json;
using testing::HasSubstr;

namespace {

constexpr std::string_view kPlainRun = "launch City";
constexpr std::string_view kContestRun =
    "tap evnt; wait 1; tap playBtn; until scene MainGame 60; tap Play; until status play";

/// Where the game dies after the hero's crash, and what shows that it is there.
struct Death {
    const char* name;
    std::string_view commands;
    std::string_view probe, seen;
};

const Death kDeaths[] = {
    {"OnTheReviveBox", "", "controls", "GiveUp"},
    {"OnTheHighScorePage", "tap GiveUp; wait 1", "texts", "NEW HIGH SCORE"},
    // The post cannot leave, and its failure is never heard.
    {"OnTheResultPageBeforeThePostLeaves",
     "tap GiveUp; wait 1; online off; hold on; back; until screen ResultScreen; wait 1", "state",
     "ResultScreen"},
    // The server has paid, and its answer is lost.
    {"OnTheResultPageBeforeTheAnswer",
     "hold on; tap GiveUp; wait 1; back; until screen ResultScreen; wait 1", "state",
     "ResultScreen"},
};

class KilledRun : public LoopTest,
                  public testing::WithParamInterface<std::tuple<std::string_view, Death>> {};

// A new player's first run beats the best score, so the high-score page comes before the result.
TEST_P(KilledRun, IsPaidOnceAtTheNextStart) {
    const auto& [run, death] = GetParam();
    const std::int64_t before = serverWallet().coins;
    const auto answers = playUntilKilled(
        fmt::format("signin; {}; autoplay 25; until status over 60; wait 2.5; {}; state; {}; kill",
                    run, death.commands, death.probe));
    ASSERT_GE(answers.size(), 2);
    EXPECT_THAT(answers.back().dump(), HasSubstr(death.seen));
    const int coins = answers.end()[-2]["coins"].asInt();
    ASSERT_GT(coins, 0);

    play("signin; wait 2");
    EXPECT_EQ(sentTo(kRecordPath).size(), 1);
    EXPECT_EQ(serverWallet().coins, before + coins);
    EXPECT_EQ(state()["wallet"]["coins"].asInt(), before + coins);
    EXPECT_EQ(engine::preferences().getString(Modules::EventDataKey), "");
}

INSTANTIATE_TEST_SUITE_P(PlainAndContest, KilledRun,
                         testing::Combine(testing::Values(kPlainRun, kContestRun),
                                          testing::ValuesIn(kDeaths)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == kPlainRun ? "Plain"
                                                                                     : "Contest") +
                                    std::get<1>(info.param).name;
                         });

using ReviveTest = LoopTest;

// The kept record follows the run through its revive, and its end pays it once.
TEST_F(ReviveTest, AReviveUpdatesTheKeptRunAndTheEndPaysItOnce) {
    const auto stored = [] { return engine::preferences().getString(Modules::EventDataKey); };
    const server::Goods before = serverWallet();
    play("launch City");
    Modules::coinPlayer = 100;
    runHero().ColliderWithBarrier(TypeFalling::front);
    play("wait 2");
    EXPECT_THAT(stored(), HasSubstr(R"("collectedCoins":"100","environment":"City")"));
    play("tap savemeBtn1; until status play; wait 4");
    EXPECT_THAT(stored(), HasSubstr(R"("deductedKeys":"1")"));
    EXPECT_THAT(Json::parse(stored()).items(), testing::SizeIs(1));

    endRun(40, 250);
    play("wait 1");
    EXPECT_EQ(sentTo(kRecordPath).size(), 1);
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(serverWallet().coins, before.coins + 250);
    EXPECT_EQ(serverWallet().keys, before.keys - 1);
    play("tap homeBtn; until scene Shell; signin; wait 1");
    EXPECT_EQ(sentTo(kRecordPath).size(), 0);
}

// A run whose post never reached the server, and its doubling: sent at once, the doubling could
// come first and be refused for want of its run.
TEST_F(ReviveTest, KeptRecordsGoOutOneAfterAnotherSoADoublingFollowsItsRun) {
    const auto record = [](const char* bonus, const char* id) {
        Trevanto::GameComplete kept{.collectedCoins = "40", .environment = "City", .speed = "10"};
        for (std::string* each :
             {&kept.collectedKeys, &kept.collectedShields, &kept.deductedKeys, &kept.deductedCoins,
              &kept.deductedShields, &kept.collectedBlasters, &kept.deductedBlasters,
              &kept.collectedMagnets, &kept.deductedMagnets, &kept.collectedInvisibles,
              &kept.deductedInvisibles, &kept.play_time, &kept.isEvent})
            *each = "0";
        kept.doubleBonus = bonus;
        kept.recordId = id;
        return kept;
    };
    PendingRuns::keep(record("none", "the-run"));
    PendingRuns::keep(record("score_&_coins", "its-doubling"));
    const std::int64_t before = serverWallet().coins;
    play("hold on; requests");
    PendingRuns::resend();
    play("wait 1");
    EXPECT_EQ(sentTo(kRecordPath).size(), 1);
    play("hold off; wait 1");
    const auto second = sentTo(kRecordPath);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0]["recordId"].asText(), "its-doubling");
    EXPECT_EQ(serverWallet().coins, before + 80);
    EXPECT_EQ(engine::preferences().getString(Modules::EventDataKey), "");
}

} // namespace
