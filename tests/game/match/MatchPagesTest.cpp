/*
 * Plays online matches between the real game, signed in as Ada, and a scripted opponent, then
 * checks the screens, the coins and the messages that both sides hear. The MatchPages constructor
 * sets up the server, connects Ada, registers Bob and notes the starting balance, from which
 * gain() measures fees and prizes. Tests alternate play(), which taps, with runUntil(), which
 * moves the clock and lets Bob read his messages. A usual match goes through joinQuickMatch(),
 * bob->join() and startCountdown(), and ends by score, time or someone leaving. Derived fixtures
 * put a proxy into the connection or run a long race in each environment.
 */
#include "engine/ui/Text.h"
#include "game/GlobalScript/GameData.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MultiPlayer/Entry/EntryTable.h"
#include "game/Scripts/MultiPlayer/Race/MultiplayerGameManager.h"
#include "game/Scripts/MultiPlayer/SocketController.h"
#include "game/Scripts/View/Environments/Environment.h"
#include "platform/PushMessaging.h"
#include "server/Server.h"
#include "tests/game/GameTest.h"
#include "tests/support/MatchPlayer.h"
#include "tests/support/WireProxy.h"

using engine::Json;
using testing::ElementsAre;

namespace {

constexpr int kFee = MatchPlayer::kFee;
// What a win changes on balance: the fee goes when the match is joined, and the prize comes at its
// end.
constexpr int kWinnings = MatchPlayer::kPrize - kFee;
// Far above what Ada can reach in a short race, so that Bob's score decides the match at once.
constexpr int kUnbeatable = 9'999'999;

/// The real game, as Ada, against a scripted Bob.
struct MatchPages : GameTest {
    explicit MatchPages(Environment environment = Environment::City, int raceSeconds = 12) {
        const Json server = Json::object({{"match", Json::object({{"race", raceSeconds}})},
                                          {"matchEnvironment", nameOf(environment)}});
        // Written before the first play() or driver() call, so that the race length and the
        // environment are in place when the server is first used.
        engine::writeFile(options.dataDir / "settings.json",
                          Json::object({{"localServer", server}}).dump());
        play("signin ada@example.org; until connected true");
        const Json account = registerPlayer("bob@example.org");
        // Bob can only be made here, since his token and id come from the registration just above.
        bob.emplace(driver().server().address(), account["token"].asText(),
                    account["users"]["_id"].asText());
        // Taken once both accounts exist and before any match, so that gain() starts at 0 in each
        // test.
        startCoins = coins();
    }

    // The balance in the server's books, which can differ for a while from what the game shows.
    std::int64_t coins() { return driver().server().walletOf("ada@example.org").coins; }
    // Signed: -kFee while a stake is out or lost, kWinnings after one win, 0 after a refund.
    std::int64_t gain() { return coins() - startCoins; }

    /// Runs frames, keeping the server's threads in step with the virtual clock.
    void runUntil(std::string_view what, const std::function<bool()>& condition) {
        // Each pass first moves the game on by 0.1 seconds, then lets Bob read what has come for
        // him, and only then tests the condition, so the condition sees both sides at the same
        // moment.
        waitFor(what, [&] {
            driver().runSeconds(0.1);
            bob->catchUp();
            return condition();
        });
    }
    void awaitText(std::string_view text) {
        runUntil(text, [&] { return shows(text); });
        // Checked here so that the layout is covered on each page whose text a test waits for.
        expectTextsToFit();
    }
    // Waits for the event before taking its payload, which a test may need, as with the room code
    // of an invitation.
    Json bobHears(const std::string& event) {
        runUntil(event, [&] { return bob->hasHeard(event); });
        return bob->take(event);
    }

    // Returns while the server is still searching, with Ada's fee already taken. Bob is no part of
    // it until he joins.
    void joinQuickMatch() {
        play("tap Versus; tap QuickMatch; tap Join; until screen MatchMaking");
    }
    void loadTrack() {
        // Uses up Bob's loadAssets, so a test that needs its payload must wait for the track
        // itself.
        bobHears("loadAssets");
        runUntil("the track", [&] { return state()["scene"].asText() == "MainGame"; });
    }
    void startCountdown() {
        loadTrack();
        // Ada's game reports ready by itself when its track is up, but the race waits for both
        // players, so nothing starts before this call.
        bob->ready();
        bobHears("gameStarted");
    }
    // Leaving after the start makes the other player the winner with the full prize, whereas
    // leaving before it aborts the match and refunds the fee.
    void beatBobWhoLeaves() {
        startCountdown();
        bob->leave();
        awaitText("You win!");
    }

    std::vector<std::string> controls() {
        std::vector<std::string> names;
        // The second lets a page that is just opening settle. Comparing the result with
        // ElementsAre also proves that no further control is offered.
        const Json answer = play("wait 1; controls");
        for (const Json& control : answer["controls"].items())
            names.push_back(control["name"].asText());
        return names;
    }

    std::optional<MatchPlayer> bob;
    std::int64_t startCoins = 0;
};

TEST_F(MatchPages, AQuickMatchIsWonOnScoreAndPlayedAgain) {
    joinQuickMatch();
    awaitText("SEARCHING FOR OPPONENT...");
    bob->join();
    awaitText("BOB");
    loadTrack();
    awaitText("Waiting for your opponent");
    bob->ready();
    awaitText("GO");
    bob->score(7);

    const MultiplayerGameManager& hud = *MultiplayerGameManager::instance;
    // The race lasts 12 seconds, and the timer changes colour at ten: its red part is still below
    // 0.1 at 00:11 and is 1 at 00:10.
    awaitText("00:11");
    EXPECT_LT(hud.Timer->color.r, 0.1f);
    awaitText("00:10");
    EXPECT_EQ(hud.Timer->color.r, 1);
    EXPECT_EQ(hud.OppoScore->text, "7");
    EXPECT_GT(bob->score(7)["data"]["users"][0]["points"].asInt(), 7);

    // Bob stays to the end, so it is the score that decides. That is also why playing again is
    // offered below, which is not so when he has left.
    awaitText("You win!");
    EXPECT_EQ(gain(), kWinnings);
    EXPECT_THAT(controls(), ElementsAre("homescreenNormal", "playAgainBu"));

    // An invitation that is turned down must not change the stake of the next match.
    bob->ask(
        "privateChallenge",
        Json::object(
            {{"id", bob->id}, {"noOfPlayers", 2}, {"roomFee", 5000}, {"opp_id", Modules::userID}}));
    bob->catchUp();
    play("until popups ChallangeInvitation; tap Reject");
    bobHears("challengeStatus");
    play("tap playAgainBu; until screen MatchMaking");
    // Exactly one more fee than after the win. Had the refused invitation left its stake behind,
    // 5000 would be gone instead.
    EXPECT_EQ(gain(), kWinnings - kFee);
    awaitText("NO MATCH FOUND");
    play("tap NoMatchHome; wait 1");
    // Read from the game's own wallet this time: the fee of the search that found nobody has come
    // back, and the game knows it.
    EXPECT_EQ(state()["wallet"]["coins"].asLong(), startCoins + kWinnings);
}

TEST_F(MatchPages, AnEventWithoutWhatItsPageNeedsIsDropped) {
    joinQuickMatch();
    bob->join();
    using enum SocketEvents;
    // Done step by step instead of through loadTrack(), because the payload of loadAssets is
    // wanted for the check below.
    std::vector<std::pair<SocketEvents, Json>> heard = {{loadAssets, bobHears("loadAssets")}};
    runUntil("the track", [&] { return state()["scene"].asText() == "MainGame"; });
    bob->ready();
    // What the server sends in a race is of use.
    for (const SocketEvents event : {gameStarted, remaining_time, scoreUpdated})
        heard.emplace_back(event, bobHears(std::string(nameOf(event))));
    for (const auto& [event, payload] : heard)
        EXPECT_TRUE(SocketController::isOfUse(event, payload)) << nameOf(event);
    // No invitation is sent in a quick match, so this one is built by hand with the fields that an
    // invitation needs.
    EXPECT_TRUE(SocketController::isOfUse(
        challengeInvitation,
        Json::object({{"roomCode", 7}, {"opp_id", "x"}, {"opp_name", "Zed"}})));
    // The same emptied is not, above all an invitation, which would name no room.
    for (const SocketEvents event :
         {challengeInvitation, playerJoinedRoom, loadAssets, challengeStatus, remaining_time,
          waitingTimer, scoreUpdated, remaining_time_mm})
        for (const Json& empty : {Json(), Json::object(), Json::object({{"data", Json::object()}})})
            EXPECT_FALSE(SocketController::isOfUse(event, empty)) << nameOf(event) << empty.dump();
}

// A yes that names no room is no yes: the player is told, and can ask again.
TEST_F(MatchPages, AnAnswerWithoutWhatItsYesNeedsChangesNothing) {
    // The server's real answer serves as the good example. The call also leaves Bob waiting for an
    // opponent, which is why the quick match at the end finds him without a second join.
    EXPECT_TRUE(SocketController::isOfUse(SocketEmits::joinPublic, bob->join()));
    const Json yes = Json::object({{"status", 1}});
    const Json table = Json::object({{"gameType", "City"}, {"users", Json::array()}});
    // Four incomplete answers: no data, empty data, a table without a room, and a room without a
    // table.
    for (const Json& answer :
         {yes, Json::object({{"status", 1}, {"data", Json::object()}}),
          Json::object({{"status", 1}, {"data", Json::object({{"table", table}})}}),
          Json::object({{"status", 1}, {"data", Json::object({{"room", 7}})}})}) {
        // Opens the entry table so that its instance exists, but does not tap Join, since the
        // answer is handed to it directly.
        play("tap Versus; tap QuickMatch; wait 1");
        EntryTable::instance->OnJoinPublicTable(
            SocketController::readAnswer<JoinPublicResponse>(SocketEmits::joinPublic, answer));
        const Json after = play("wait 1; state");
        EXPECT_EQ(after["screen"].asText(), "HomeScreenScreen") << answer.dump();
        EXPECT_TRUE(shows("The match server did not answer.")) << answer.dump();
        // Nothing of the answer may stick: a room code or the multiplayer flag left behind would
        // make the game act as if it were in a match.
        EXPECT_EQ(SocketController::room().roomCode, 0) << answer.dump();
        EXPECT_FALSE(Modules::isMultiPlayer) << answer.dump();
        // Closes the message, so that the next answer starts from the same page and must bring up
        // a message of its own.
        play("tap OK; wait 1");
    }
    joinQuickMatch();
    awaitText("BOB");
}

/// Ada's game hears the server through a proxy that slips in messages of its own.
struct MatchPagesThroughAProxy : MatchPages {
    MatchPagesThroughAProxy() {
        // The base constructor has already connected the game directly; this connects it anew by
        // way of the proxy. Bob keeps his direct connection.
        SocketController::SocketConnection(proxy.address(), "");
        play("until connected true");
    }

    // Members are made after the base class, so the server is already running and its port is
    // known.
    WireProxy proxy{driver().server().port()};
};

// A game that ended without a ranking found no match, and is no end of a match that is running.
TEST_F(MatchPagesThroughAProxy, AGameCompletedWithoutRanksIsNoMatchFound) {
    const std::string noRanks = R"(42["gameCompleted",{"status":1}])";
    joinQuickMatch();
    proxy.slipIn(noRanks);
    awaitText("NO MATCH FOUND");
    // Only the game heard the message. For the server the search goes on, so the fee is still out
    // until the player goes home.
    EXPECT_EQ(gain(), -kFee) << "the server still searches";
    play("tap NoMatchHome; wait 1");

    joinQuickMatch();
    bob->join();
    startCountdown();
    // The message must arrive during the run; earlier it would again be taken for a search without
    // a result.
    runUntil("the run", [] { return Run::isPlaying(); });
    proxy.slipIn(noRanks);
    bob->score(7);
    awaitText("You win!");
    // Two fees were paid and one prize won, so this sum also shows that the fee of the first
    // search was returned.
    EXPECT_EQ(gain(), kWinnings);
}

// The game passes over what is too long to read, and keeps its connection and its stake.
TEST_F(MatchPagesThroughAProxy, AScoreTooLongToReadEndsNoMatch) {
    joinQuickMatch();
    bob->join();
    startCountdown();
    runUntil("the run", [] { return Run::isPlaying(); });
    // Apart from the length of the name these are ordinary scores for Bob, so length is the one
    // thing that can make the game pass over them.
    for (const size_t size : {size_t{1'000'000}, size_t{10'000'000}})
        proxy.slipIn(fmt::format(R"(42["scoreUpdated",{{"status":1,"data":{{"users":[)"
                                 R"({{"id":"{}","points":1,"name":"{}"}}]}}}}])",
                                 bob->id, std::string(size, 'x')));
    // A score of normal size after the long ones shows that the game still hears what follows
    // them.
    bob->score(7);
    awaitText("You win!");
    EXPECT_EQ(gain(), kWinnings);
    EXPECT_TRUE(SocketController::isConnected);
}

TEST_F(MatchPages, ACrashOnlyCountsDownAndTheHeroRunsOnForFree) {
    joinQuickMatch();
    bob->join();
    startCountdown();
    runUntil("the run", [] { return Run::isPlaying(); });
    const std::int64_t keys = Modules::totalKey;
    // Reports the crash directly, so that the test does not depend on where the obstacles of the
    // track stand.
    runHero().ColliderWithBarrier(TypeFalling::front);
    runUntil("the revive box", [] { return Modules::mesSaveMeBox->isActive(); });
    // Nothing that would spend keys is offered, only the background and the way out.
    EXPECT_THAT(controls(), ElementsAre("Outside", "ExitMatch"));
    // A tap beside the box must not close it: the run resumes by the countdown alone.
    play("tap Outside; wait 1");
    EXPECT_TRUE(Modules::mesSaveMeBox->isActive());
    runUntil("the revive", [] { return Run::isPlaying(); });
    EXPECT_FALSE(Modules::mesSaveMeBox->isActive());
    EXPECT_EQ(Modules::totalKey, keys);
}

TEST_F(MatchPages, AFriendMatchIsLostDuringTheExitDialogAndTheRematchRefused) {
    play("tap Versus");
    awaitText("Friendly match");
    play("tap FriendlyMatch");
    awaitText("Entry fee");
    play("tap Join");
    awaitText("No opponents yet");
    // The ampersand has to reach the server as part of the text. The search finds nobody, and
    // erasing 4 of the 5 characters leaves "b", which finds Bob.
    play("tap searchTab; tap SearchBox; type b & x; enter");
    awaitText("Nobody found");
    play("tap SearchBox; erase 4; tap Find; tap Challenge; until screen MatchMaking");
    // Bob takes up the challenge by naming the room of Ada's invitation, which puts both in the
    // same match.
    bob->challenge(Modules::userID, bobHears("challengeInvitation")["roomCode"]);
    startCountdown();
    bob->score(kUnbeatable);

    // The dialog stops the game's time but not the match, so the result arrives while the dialog
    // is open.
    play("tap ExitMatch; until timeScale 0.0 1");
    awaitText("Leave the match?");
    awaitText("You lost");
    // The result has to undo the stop, or the game would stay frozen behind the result page.
    EXPECT_EQ(state()["timeScale"].asInt(), 1);
    EXPECT_THAT(controls(), ElementsAre("homescreenNormal", "rematchBu"));
    play("wait 4");
    EXPECT_EQ(state()["status"].asText(), "menu") << "the countdown must have stopped";
    EXPECT_EQ(gain(), -kFee);

    play("tap rematchBu; until screen MatchMaking");
    EXPECT_EQ(bobHears("challengeInvitation")["roomFee"].asInt(), kFee);
    awaitText("CHALLENGE DENIED");
    play("tap NoMatchHome; wait 1; signin; tap Versus; tap FriendlyMatch; tap Join");
    awaitText("LOST");
    // Still one fee, that of the lost match: the stake of the refused rematch has been returned.
    EXPECT_EQ(gain(), -kFee);
}

TEST_F(MatchPages, AFriendsListThatDidNotArriveIsNoEmptyList) {
    // Both lists are spoilt, since the opponents page and the search each ask for their own.
    for (const char* path : {"/game/get-opponentList", "/game/get-userList"})
        driver().server().setFault(path, server::Fault::Garbage);
    play("tap Versus");
    awaitText("Friendly match");
    play("tap FriendlyMatch");
    awaitText("Entry fee");
    play("tap Join");
    awaitText("Something went wrong");
    EXPECT_FALSE(shows("No opponents yet"));
    play("tap OK; wait 0.5; tap searchTab; tap SearchBox; type bob; enter");
    awaitText("Something went wrong");
    EXPECT_FALSE(shows("Nobody found"));
}

TEST_F(MatchPages, AnInvitationIsAcceptedOnlyByItsButton) {
    bob->challenge(Modules::userID);
    awaitText("Bob HAS CHALLENGED YOU FOR A MATCH WITH a price pool of 500 COINS. Accept Now and "
              "play to win 900 coins!");
    play("tap Accept");
    beatBobWhoLeaves();
    // No rematch is offered here, because the opponent has left.
    EXPECT_THAT(controls(), ElementsAre("homescreenCenter"));

    bob->challenge(Modules::userID);
    // The invitation is left open while the connection drops and returns. It must neither vanish
    // nor be accepted by the reconnection.
    play("until popups ChallangeInvitation; online off; until connected false; online on");
    // Each pass of runUntil moves the clock on by 100 milliseconds. Taking the same amount back
    // holds virtual time still while real time goes by.
    runUntil("the reconnection", [&] {
        driver().skip(std::chrono::milliseconds(-100)); // Back-off is in real time; Bob must wait.
        return state()["connected"].asBool();
    });
    play("wait 1");
    // No second fee has been taken, so the open invitation has not been accepted yet.
    EXPECT_EQ(gain(), kWinnings);

    play("tap Accept");
    awaitText("Rematched! Setting up adventure!");
    beatBobWhoLeaves();
    play("tap homescreenCenter; until popups SelectMPGameMode");
    EXPECT_EQ(gain(), 2 * kWinnings);
}

TEST_F(MatchPages, APushCountsOnlyIfItIsAnInvitation) {
    const auto& push = service<platform::PushMessaging>().onMessage;
    // In turn: nothing, a plain word, an array, a missing opponent, a room code of the wrong type,
    // and both fields null.
    for (const char* other :
         {"", "news", "[1]", R"({"roomCode": 5})", R"({"roomCode": {}, "opp_id": 1})",
          R"({"roomCode": null, "opp_id": null})"})
        push({.data = {{"first", other}}});
    EXPECT_EQ(play("wait 1; state")["popups"].size(), 0u);

    // In a raw string the backslashes are part of the text, so this invitation arrives with
    // escaped quotes and must be read all the same.
    push({.data = {{"first", R"({\"roomCode\":77,\"opp_id\":\"x\",\"opp_name\":\"Zed\"})"}},
          .notification = {{"A title", "A body"}}});
    awaitText("Zed HAS CHALLENGED YOU");
    EXPECT_TRUE(shows("A body"));
    play("tap Accept");
    // The server has no room 77, so accepting fails, and the error takes the place of the
    // invitation.
    awaitText("This challenge is no longer open.");
    EXPECT_EQ(state()["popups"], Json::array({"GlobalErrorPopup"}));
}

TEST_F(MatchPages, LeavingCancelsTheLoadAndAMissingLinkTheMatch) {
    joinQuickMatch();
    bob->join();
    bobHears("loadAssets");
    // The wait gives a load that was not cancelled the time to finish and pull the player off the
    // home page.
    play("tap Back; wait 3");
    EXPECT_EQ(state()["screen"].asText(), "HomeScreenScreen");
    bobHears("gameAborted");
    play("signin");

    driver().server().setFault("/asset/fetch-asset-bundle", server::Fault::Garbage);
    joinQuickMatch();
    awaitText("The track could not be fetched.");
    // The refund takes a round trip to the server, so it is waited for and not checked at once.
    runUntil("the refund", [&] { return gain() == 0; });
}

TEST_F(MatchPages, AnInvitationCannotTurnALoadingRunIntoAMatch) {
    play("tap tapToPlayBtn; until screen LoadingScreen");
    bob->challenge(Modules::userID);
    EXPECT_EQ(play("wait 0.5; state")["popups"].size(), 0u);
}

TEST_F(MatchPages, NoLostConnectionOrOpponentLeavesThePlayerStuck) {
    // With the answers held back, 16 seconds are enough for the game to give up waiting and say
    // so.
    play("tap Versus; tap QuickMatch; wait 1; hold on; tap Join; wait 16");
    EXPECT_TRUE(shows("The match server did not answer."));
    // The late answer still counts: the game goes on to the match that the server has opened for
    // it.
    play("hold off; until screen MatchMaking");
    bob->join();
    loadTrack();
    bob->leave();
    awaitText("Match aborted");
    play("tap AbortHome; until scene Shell; signin");
    EXPECT_EQ(gain(), 0);

    joinQuickMatch();
    bob->join();
    startCountdown();
    // After the start a lost connection forfeits the match, so the fee stays lost, unlike in the
    // abort above.
    play("online off; until popups MPGameAbort");
    EXPECT_EQ(bobHears("gameCompleted")["data"]["rank"][1]["rank"].asInt(), 1);
    EXPECT_EQ(gain(), -kFee);
}

// The server keeps one connection for each account, the newest.
TEST_F(MatchPages, AJoinWithoutTheMatchServerSaysWhyAndConnectsAgain) {
    // Signs in as Ada a second time, which pushes the game off its connection. The game then has
    // to win it back by connecting anew.
    const MatchPlayer otherGame(driver().server().address(), GameData::Token(), Modules::userID);
    play("until connected false; tap Versus; tap QuickMatch; tap Join; wait 0.5");
    EXPECT_TRUE(shows("You are not connected to the match server yet."));
    expectTextsToFit();
    play("tap OK; until connected true; tap Join; until screen MatchMaking");
}

TEST_F(MatchPages, AnAbortThatOvertakesTheLoadingIsShownOnceTheTrackIsUp) {
    joinQuickMatch();
    bob->join();
    bobHears("loadAssets");
    bob->leave();
    // The track is still loading, so the game can only note the room and show the abort later.
    runUntil("the abort", [] { return MultiplayerGameManager::abortedRoom.has_value(); });
    // This server says it again when the game reports ready; another need not.
    SocketController::UnRegisterSocketEvent(SocketEvents::gameAborted);
    awaitText("Match aborted");
    EXPECT_EQ(state()["scene"].asText(), "MainGame");
    play("tap AbortHome; until scene Shell; signin");
    EXPECT_EQ(gain(), 0);
}

/// A match has a track of its own, on which every obstacle shows.
struct MatchTrackLong : testing::WithParamInterface<Environment>, MatchPages {
    static constexpr int kSeconds = 60, kLeg = 5; ///< Bob answers the heartbeat after each leg.

    // Two seconds longer than the 60 that are played, so that the race cannot end before the last
    // leg is done.
    MatchTrackLong() : MatchPages(GetParam(), kSeconds + 2) {}
};

TEST_P(MatchTrackLong, CanBeRunToTheEnd) {
    joinQuickMatch();
    bob->join();
    startCountdown();
    play("until status play");
    // Twelve legs of 5 seconds. One single run of 60 would leave Bob silent for too long.
    for (int second = 0; second < kSeconds; second += kLeg) {
        play(fmt::format("autoplay {}", kLeg));
        bob->catchUp();
    }
    awaitText("You win!");
    EXPECT_EQ(gain(), kWinnings);
}

// The empty prefix leaves the environment's name as what tells the tests apart.
INSTANTIATE_TEST_SUITE_P(, MatchTrackLong, testing::ValuesIn(engine::valuesOf<Environment>()),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

} // namespace
