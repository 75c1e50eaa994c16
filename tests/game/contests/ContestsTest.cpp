#include "engine/content/StringTable.h"
#include "engine/storage/Storage.h"
#include "game/Scripts/Event/Contests/EventScreen.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Wallet.h"
#include "tests/game/startup/StartUpFixture.h"

namespace {

using engine::Json;
using server::Fault;

constexpr std::string_view kPlayer = "player@example.com";
constexpr std::string_view kOpenContests = "signin; tap evnt; wait 1";
constexpr std::string_view kRun =
    "until scene MainGame 60; tap Play; until status play; autoplay 20";

class Contests : public StartUpFixture {
protected:
    /// From a contest run, by the pause popup, to the contest screen.
    void quitToContests() {
        play("tap buttonPause; wait 1; tap Quit; wait 1; tap Leave; until scene Shell");
        play(kOpenContests);
    }
    server::Goods wallet() { return driver().server().walletOf(kPlayer); }
};

TEST_F(Contests, EnterContinueOutlastTheClockAndClaimThePrizeOnceLong) {
    play(kOpenContests);
    play("tap playBtn");
    play(kRun);
    quitToContests();
    const std::string firstScore = sentTo("/game/submitScore").at(0)["speed"].asText();
    EXPECT_TRUE(shows("You"));

    // The list is rebuilt while the ad is on.
    play("tap adBtn");
    EventScreen::instance->ShowActivePanel();
    play("watchad");
    play(kRun);
    EXPECT_EQ(Modules::previousGameScore, std::stoi(firstScore));
    EXPECT_EQ(sentTo("/event/event-score-combine").at(0)["event_id"].asText(), Modules::evntId);

    driver().skip(Modules::eventTimer - Time::utcNow());
    play("wait 3");
    if (state()["screen"].asText() != "ResultScreen") // A new best score comes first.
        play("wait 2; tap TapToContinue; until screen ResultScreen");
    play("wait 1");
    const int total =
        std::stoi(firstScore) + std::stoi(sentTo("/game/submitScore").at(0)["speed"].asText());
    play("tap eventBtn; until screen EventScreen; wait 1; tap home; until popups EventResultPopup; "
         "wait 1");
    EXPECT_TRUE(shows(std::to_string(total)));
    EXPECT_THROW(play("tap Close"), engine::Error);

    const auto coinsBefore = wallet().coins;
    play("tap ClaimPrize; wait 1; tap Close; wait 1; tap home; wait 1");
    EXPECT_GT(wallet().coins, coinsBefore);
    EXPECT_EQ(Modules::totalCoin, wallet().coins);
    EXPECT_FALSE(hasPopup("EventResultPopup"));
}

using ContestRestart = GameTest;

TEST_F(ContestRestart, ARunKilledInTheBackgroundIsPostedOnceAndReachesTheBoardsAndTheHistory) {
    play(kOpenContests);
    play("tap playBtn");
    play(kRun);
    play("focus off");
    const std::string score =
        Json::parse(engine::preferences().getString(Modules::EventDataKey))["speed"].asText();
    EXPECT_THAT(
        playAfterRestart("signin; tap leaderboard; wait 1; texts").dump(),
        testing::AllOf(testing::HasSubstr("\"You\""), testing::HasSubstr('"' + score + '"')));
    const std::string history =
        playAfterRestart("signin; tap Profile; wait 1; tap History; wait 1; texts").dump();
    EXPECT_THAT(history, testing::HasSubstr(" Total games played : 1"));
    EXPECT_THAT(history, testing::HasSubstr('"' + score + '"'));
    EXPECT_THAT(history, testing::Not(testing::HasSubstr("R-0002")));
}

TEST_F(Contests, TheBonusCountsFromTheWalletAndIsTakenBackWhenRefused) {
    play("signin");
    driver().server().grant(kPlayer, {.keys = 12'500});
    const auto keys = wallet().keys;
    driver().server().setFault("/event/event-unlock", Fault::Refuse);
    play("tap home; wait 1; tap evnt; wait 1; tap adBtn; watchad; wait 3; tap OK; wait 1");
    EXPECT_TRUE(shows(Modules::FormatString(double(keys))));

    driver().server().setFault("/event/event-unlock", Fault::None);
    play("tap adBtn; watchad; wait 3");
    EXPECT_EQ(Modules::totalKey, keys + 20);
    EXPECT_TRUE(shows(Modules::FormatString(double(keys + 20))));
}

TEST_F(Contests, NoFailedRequestLeavesThePlayerBlocked) {
    play(kOpenContests);
    for (const Fault fault : {Fault::Refuse, Fault::HangUp, Fault::Garbage}) {
        driver().server().setFault(server::Server::kEveryPath, fault);
        for (const char* control : {"playBtn", "UpcomingTab", "leaderboard"})
            play(fmt::format("tap {}; wait 1; tap OK; wait 1", control));
        driver().server().setFault(server::Server::kEveryPath, Fault::None);
        play("tap home; wait 1; tap Profile; wait 1");
        driver().server().setFault(server::Server::kEveryPath, fault);
        play("tap History; wait 1; tap OK; wait 1");
        driver().server().setFault(server::Server::kEveryPath, Fault::None);
        play("tap Back; wait 1; tap Back; wait 1; tap evnt; wait 1");
    }
}

TEST_F(Contests, EveryPageFitsInTheLongestLanguages) {
    play(kOpenContests);
    for (const engine::Locale locale : {engine::Locale::German, engine::Locale::Russian}) {
        service<engine::StringTable>().setLocale(locale);
        for (const char* control : {"UpcomingTab", "FinishedTab", "leaderboardBtn", "Close",
                                    "Guide", "Close", "leaderboard", "home", "Profile", "History",
                                    "Event", "General", "Back", "Back", "evnt"})
            EXPECT_EQ(play(fmt::format("tap {}; wait 1; texts", control))["flawed"].dump(), "[]")
                << control;
    }
}

} // namespace
