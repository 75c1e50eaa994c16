/*
 * Takes contests from entry to prize, with the game on one side and a local server's wallet and
 * request log on the other. A contest score can be made of two runs: the first is posted, an ad
 * buys a second, and the server's sum decides the result. Other tests answer requests with fixed
 * payloads to show cases the server does not produce, or break requests to see that the player can
 * still move on. A tap on a control that is not there throws, so a script that runs to its end is
 * itself a check.
 */
#include "engine/content/StringTable.h"
#include "engine/storage/Storage.h"
#include "game/Scripts/Event/Contests/EventScreen.h"
#include "game/Scripts/Event/Leaderboards/LeaderboardDataContainer.h"
#include "game/Scripts/Event/Leaderboards/Leaderboard_Screen.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Wallet.h"
#include "platform/Browser.h"
#include "platform/Settings.h"
#include "tests/game/startup/StartUpFixture.h"

namespace {

using engine::Json;
using server::Fault;

// Has to be the account that "signin" uses, since the server-side wallet is looked up by it.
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
    /// Taps the control while a stand-in answers every request with the payload.
    void tapAndGet(std::string_view control, const std::string& payload) {
        playAnswered(fmt::format("tap {}; wait 1", control), payload);
    }

    // The server's own count, kept apart from the game's totals so that the two can be compared.
    server::Goods wallet() { return driver().server().walletOf(kPlayer); }

    // Compares whole texts, so "40" is not found inside "1240".
    bool showsExactly(std::string_view text) {
        const Json texts = play("texts")["texts"];
        return std::ranges::any_of(texts.items(),
                                   [&](const Json& each) { return each.asText() == text; });
    }
};

/// Whether the second run has picked up a mystery box when the contest's clock ends it.
class ContestRun : public Contests, public testing::WithParamInterface<bool> {
protected:
    /// From a run that the contest's clock has ended to the result screen, by whichever road the
    /// run takes: a new best score, mystery boxes to open, both or neither.
    void walkToTheResult() {
        constexpr int kMostSteps = 40;
        // The limit turns an endless wait into a failure. ASSERT_LT returns from this helper
        // alone, so the calling test still goes on.
        for (int step = 0; state()["screen"].asText() != "ResultScreen"; ++step) {
            ASSERT_LT(step, kMostSteps) << state().dump();
            // One tap a round, then a second's wait, because each press may bring up a different
            // control.
            for (const char* control : {"TapToContinue", "TapBox", "GoHome"})
                if (canPress(control)) {
                    play(fmt::format("tap {}", control));
                    break;
                }
            play("wait 1");
        }
    }

    // Asks without tapping, because a tap on a missing control would throw.
    bool canPress(std::string_view name) {
        const Json controls = play("controls")["controls"];
        return std::ranges::any_of(controls.items(),
                                   [&](const Json& each) { return each["name"].asText() == name; });
    }
};

TEST_P(ContestRun, EnterContinueOutlastTheClockAndClaimThePrizeOnceLong) {
    play(kOpenContests);
    play("tap playBtn");
    play(kRun);
    quitToContests();
    // The score travels in the field called "speed". It is kept as text and turned into a number
    // where sums are needed.
    const std::string firstScore = sentTo("/game/submitScore").at(0)["speed"].asText();
    EXPECT_TRUE(shows("You"));

    // The list is rebuilt while the ad is on.
    play("tap adBtn");
    EventScreen::instance->ShowActivePanel();
    play("watchad");
    play(kRun);
    EXPECT_EQ(Modules::previousGameScore, std::stoi(firstScore));
    EXPECT_EQ(sentTo("/event/event-score-combine").at(0)["event_id"].asText(), Modules::evntId);

    if (GetParam())
        Modules::totalMysteryBox = 1;
    // Jumps by exactly the time left on the contest, so its clock runs out in the middle of the
    // second run.
    driver().skip(Modules::eventTimer - Time::utcNow());
    walkToTheResult();
    play("wait 1");
    // The first entry is now the second run's post, as the first run's was already taken from the
    // log. Each post carries its own run alone: 300 and then 450 must show as 750.
    const int total =
        std::stoi(firstScore) + std::stoi(sentTo("/game/submitScore").at(0)["speed"].asText());
    play("tap eventBtn; until screen EventScreen; wait 1; tap home; until popups EventResultPopup; "
         "wait 1");
    EXPECT_TRUE(shows(std::to_string(total)));
    // The popup has no way out until the prize is claimed.
    EXPECT_THROW(play("tap Close"), engine::Error);

    const auto coinsBefore = wallet().coins;
    // The last tap on home would bring the popup back if the prize could be claimed again.
    play("tap ClaimPrize; wait 1; tap Close; wait 1; tap home; wait 1");
    EXPECT_GT(wallet().coins, coinsBefore);
    EXPECT_EQ(Modules::totalCoin, wallet().coins);
    EXPECT_FALSE(hasPopup("EventResultPopup"));
}

INSTANTIATE_TEST_SUITE_P(Boxes, ContestRun, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithABox" : "WithoutABox"; });

using ContestRestart = GameTest;

TEST_F(ContestRestart, ARunKilledInTheBackgroundIsPostedOnceAndReachesTheBoardsAndTheHistory) {
    play(kOpenContests);
    play("tap playBtn");
    play(kRun);
    // Losing focus is the last thing the game hears before it is ended, so the run must be in the
    // preferences by then.
    play("focus off");
    const std::string score =
        Json::parse(engine::preferences().getString(Modules::EventDataKey))[0]["speed"].asText();
    EXPECT_THAT(
        playAfterRestart("signin; tap leaderboard; wait 1; texts").dump(),
        testing::AllOf(testing::HasSubstr("\"You\""), testing::HasSubstr('"' + score + '"')));
    // A second restart, to show that the stored run is not posted again: one game is counted and
    // there is no second entry.
    const std::string history =
        playAfterRestart("signin; tap Profile; wait 1; tap History; wait 1; texts").dump();
    EXPECT_THAT(history, testing::HasSubstr(" Total games played : 1"));
    EXPECT_THAT(history, testing::HasSubstr('"' + score + '"'));
    EXPECT_THAT(history, testing::Not(testing::HasSubstr("R-0002")));
}

TEST_F(Contests, TheBonusCountsFromTheWalletAndIsTakenBackWhenRefused) {
    play("signin");
    driver().server().grant(kPlayer, {.keys = 12'500});
    // Read after the grant, so it is the sum the hub must show once the refused bonus has been
    // taken back.
    const auto keys = wallet().keys;
    driver().server().setFault("/event/event-unlock", Fault::Refuse);
    play("tap home; wait 1; tap evnt; wait 1; tap adBtn; watchad; wait 3; tap OK; wait 1");
    EXPECT_TRUE(shows(Modules::FormatString(double(keys))));

    driver().server().setFault("/event/event-unlock", Fault::None);
    play("tap adBtn; watchad; wait 3");
    EXPECT_EQ(Modules::totalKey, keys + 20);
    // Shortened numbers keep two decimals, as in 12.34K, so twenty keys more still change the text
    // by 0.02K.
    EXPECT_TRUE(shows(Modules::FormatString(double(keys + 20))));
}

TEST_F(Contests, ShowsRepliesThatTheLocalServerNeverGives) {
    play(kOpenContests);
    // An empty list must bring up the note that belongs to its own tab.
    for (const auto& [tab, note] : {std::pair("UpcomingTab", "No new contests"),
                                    {"FinishedTab", "Hold tight"},
                                    {"ActiveTab", "Hold your horses"}}) {
        tapAndGet(tab, "[]");
        EXPECT_TRUE(shows(note)) << tab;
    }
    EXPECT_FALSE(shows("LIVE"));

    const std::string three = R"("leaderboard": [{"username": "Ann", "score": 9000},
        {"username": "Ben", "score": 8000}, {"username": "Cy", "score": 7000}])";
    const std::string own = R"({"score": 1234.5, "rank": 40})";
    // Doubled braces come out as single ones, and the two empty pairs take the board and the
    // player's own entry. The end lies in 2100, so the contest counts as running.
    const std::string bought = fmt::format(R"([{{"_id": "bought", "environment": "City", {},
        "utc_end_time": "2100-01-01T00:00:00Z", "user_joined": true, "event_purchased": true,
        "users_event_data": {}}}])",
                                           three, own);
    tapAndGet("ActiveTab", bought);
    EXPECT_FALSE(shows("From zero"));
    EXPECT_TRUE(shows("1234.5"));
    EXPECT_FALSE(showsExactly("40")) << "a card shows no rank of the player's";
    tapAndGet("leaderboardBtn", R"({"count": 0, "leaderboard": []})");
    EXPECT_TRUE(shows("Nobody has run yet"));
    play("tap Close; wait 1");
    // Without a "users_rank" the board has no row for the player. The same board with one is tried
    // next.
    tapAndGet("leaderboardBtn", fmt::format(R"({{"count": 3, {}}})", three));
    EXPECT_TRUE(shows("Cy"));
    EXPECT_FALSE(shows("YOU"));
    play("tap Close; wait 1");
    tapAndGet("leaderboardBtn", fmt::format(R"({{"users_rank": {}, {}}})", own, three));
    EXPECT_TRUE(shows("YOU") && shows("1234.5"));

    play("tap Close; wait 1");
    tapAndGet("leaderboard", R"({"userFound": false, "leaderboardData": []})");
    EXPECT_FALSE(shows("You"));
    tapAndGet("GlobalTab", R"({"userFound": true, "userData": {"rank": 40, "score": 12345},
        "leaderboardData": [{"_id": "a", "username": "Ann", "score": 90000}]})");
    EXPECT_TRUE(shows("You") && shows("12.34K"));
    // Rank 2 would earn a medal in the list, but the player is not among the rows sent. The pinned
    // row must then write the number and keep its medals hidden.
    tapAndGet("MonthlyTab", R"({"userFound": true, "userData": {"rank": 2, "score": 5},
        "leaderboardData": [{"_id": "a", "username": "Ann", "score": 90000}]})");
    const LeaderboardDataContainer& pinned =
        *navigator().GetScreen<Leaderboard_Screen>(ScreenName::LeaderboardScreen)->BottomStickey;
    EXPECT_TRUE(showsExactly("2")) << "the pinned row writes its rank";
    EXPECT_TRUE(std::ranges::none_of(pinned.rankList,
                                     [](const Ref<Object>& medal) { return medal->isActive(); }));

    play("tap evnt; wait 1");
    tapAndGet("ActiveTab", bought);
    play("tap playBtn; until screen LoadingScreen");
    // The run continues from a whole number: 1234.5 becomes 1234.
    EXPECT_EQ(Modules::previousGameScore, 1234);
}

TEST_F(Contests, TheGuideLeadsOnToTheWebSite) {
    play(kOpenContests);
    play("tap Guide; tap ReadMore");
    EXPECT_EQ(service<platform::Browser>().lastOpened(),
              settings().web.site + "/trevanto-contest-guide-enter-play-and-win-amazing-prizes/");
}

TEST_F(Contests, NoFailedRequestLeavesThePlayerBlocked) {
    play(kOpenContests);
    for (const Fault fault : {Fault::Refuse, Fault::HangUp, Fault::Garbage}) {
        driver().server().setFault(server::Server::kEveryPath, fault);
        // Each control must fail with a popup whose OK can be pressed. There is no other check
        // here, as a blocked screen makes the next tap throw.
        for (const char* control : {"playBtn", "UpcomingTab", "leaderboard"})
            play(fmt::format("tap {}; wait 1; tap OK; wait 1", control));
        // Lifted so that the profile can load, then set again for the history alone.
        driver().server().setFault(server::Server::kEveryPath, Fault::None);
        play("tap home; wait 1; tap Profile; wait 1");
        driver().server().setFault(server::Server::kEveryPath, fault);
        play("tap History; wait 1; tap OK; wait 1");
        driver().server().setFault(server::Server::kEveryPath, Fault::None);
        // Returns to the contest screen, where the next kind of fault has to start.
        play("tap Back; wait 1; tap Back; wait 1; tap evnt; wait 1");
    }
}

TEST_F(Contests, ABoardClosedBeforeItsAnswerLeavesTheNextOneAlone) {
    play(kOpenContests);
    play("tap FinishedTab; wait 1");
    // The fault is on for the first tap alone. Both answers are held until the second board is
    // open, so the first one's failure arrives when its own board is gone.
    driver().server().setFault("/event/event-leaderboard", Fault::HangUp);
    play("hold on; tap leaderboardBtn; wait 0.2");
    driver().server().setFault("/event/event-leaderboard", Fault::None);
    play("tap Close; wait 0.5; tap leaderboardBtn; wait 0.2; hold off; wait 1");
    EXPECT_FALSE(hasPopup("GlobalErrorPopup")) << "the lost answer was for the board closed";
}

TEST_F(Contests, EveryPageFitsInTheLongestLanguages) {
    play(kOpenContests);
    for (const engine::Locale locale : {engine::Locale::German, engine::Locale::Russian}) {
        service<engine::StringTable>().setLocale(locale);
        // The order is a walk in which each control is on the page the one before it opened. It
        // ends on the contest screen, so the second language can start from the same place.
        for (const char* control : {"UpcomingTab", "FinishedTab", "leaderboardBtn", "Close",
                                    "Guide", "Close", "leaderboard", "home", "Profile", "History",
                                    "Event", "General", "Back", "Back", "evnt"})
            EXPECT_EQ(play(fmt::format("tap {}; wait 1; texts", control))["flawed"].dump(), "[]")
                << control;
    }
}

} // namespace
