/*
 * Plays matches between two signed-in players over sockets and checks who is told what and where
 * the coins end up. The fixture connects both, notes their balances and walks them through the
 * stages, moving a test clock instead of waiting. Coins are judged against the noted balances, so
 * a refund shows as zero. Later tests go beneath that level, with hand-made frames, a proxy on the
 * wire, a server in its own process and direct calls to the match service. Token and user id
 * belong to whoever signed in last, so the order of sign-ins matters.
 */
#include "engine/net/socket/WebSocket.h"
#include "server/matches/MatchService.h"
#include "tests/server/ServerTest.h"
#include "tests/support/AllocationGate.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MatchPlayer.h"
#include "tests/support/WireProxy.h"

#include <Poco/Buffer.h>
#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/WebSocket.h>

#include <cstdlib>
#include <thread>

namespace server::test {
namespace {

namespace Net = Poco::Net;

constexpr int kFee = MatchPlayer::kFee;
// The fee leaves the wallet on joining, so a winner ends up ahead by the prize less that fee.
constexpr int kWinnings = MatchPlayer::kPrize - kFee;

// The order matters: playUntil compares stages with >=, so a new one has to stand where it falls
// in a match.
enum class Stage { Waiting, Paired, Loading, Countdown, Racing };
using Gains = std::pair<std::int64_t, std::int64_t>;

/// Ada and Bob on the match service.
struct MatchTest : ServerTest {
    MatchTest() { connect(); }

    // Bob signs in first and Ada second, so the fixture's token and user id are hers afterwards.
    // Calling this again replaces both connections and notes new balances, which puts gains() back
    // to zero without touching the wallets.
    void connect(const std::string& address) {
        signIn("bob@example.org");
        bob.emplace(address, token, userId);
        signIn("ada@example.org");
        ada.emplace(address, token, userId);
        start = coins();
    }
    void connect() { connect(server->address()); }

    Gains coins() {
        return {server->walletOf("ada@example.org").coins,
                server->walletOf("bob@example.org").coins};
    }
    /// What the two have won since they connected.
    Gains gains() { return {coins().first - start.first, coins().second - start.second}; }

    // Moves the test's own clock, which a server in another process does not see.
    void pass(double seconds) {
        clock.advance(std::chrono::duration<double>(seconds));
        ada->catchUp();
    }

    // Runs the steps of all earlier stages on the way: Stage::Loading joins both players and then
    // lets the pairing time pass. It starts by joining, so it can be used again on the same
    // connections once a match is over.
    void playUntil(Stage stage) {
        ada->join();
        if (stage >= Stage::Paired)
            bob->join();
        if (stage >= Stage::Loading)
            pass(settings.match.pairing);
        if (stage >= Stage::Countdown) {
            ada->take("loadAssets");
            ada->ready();
            bob->ready();
        }
        // Four seconds cover the countdown: in the quick match below the start is heard by 3.5 and
        // the first remaining time at 4.
        if (stage >= Stage::Racing)
            pass(4);
    }

    std::optional<MatchPlayer> ada, bob;
    Gains start;
};

TEST_F(MatchTest, AQuickMatchPaysTheTablesPrizeOnce) {
    // The amount asked for here must not count, since the ranking pays kPrize.
    const Json first = ada->join({{"winAmount", 1'000'000}})["data"];
    const Json second = bob->join()["data"];
    EXPECT_EQ(first["position"].asInt(), 0);
    EXPECT_EQ(second["position"].asInt(), 1);
    EXPECT_EQ(second["table"]["gameType"].asText(), "City");
    EXPECT_EQ(ada->take("playerJoinedRoom")["name"], second["table"]["users"][1]["name"]);
    EXPECT_EQ(gains(), Gains(-kFee, -kFee));

    pass(settings.match.pairing);
    EXPECT_EQ(bob->take("loadAssets")["data"]["room"]["users"].size(), 2u);
    ada->ready();
    EXPECT_FALSE(ada->hasHeard("gameStarted"));
    bob->ready();
    pass(3.5);
    EXPECT_TRUE(ada->hasHeard("gameStarted"));
    EXPECT_FALSE(ada->hasHeard("remaining_time"));
    pass(0.5);
    EXPECT_EQ(ada->take("remaining_time")["remaining_time"].asInt(), settings.match.race);

    ada->score(120);
    EXPECT_EQ(bob->take("scoreUpdated")["data"]["users"][0]["points"].asInt(), 120);
    EXPECT_EQ(bob->score(80)["data"]["users"][1]["points"].asInt(), 80);
    pass(settings.match.race);
    const Json ranking = bob->take("gameCompleted")["data"]["rank"];
    EXPECT_EQ(ranking[0]["rank"].asInt(), 1);
    EXPECT_EQ(ranking[0]["amount"].asInt(), MatchPlayer::kPrize);
    EXPECT_EQ(ranking[1]["rank"].asInt(), 2);

    // Once the match is over, a score is turned down, and neither leaving nor a restart may pay
    // the prize again or return the stakes.
    EXPECT_EQ(bob->score(999)["status"].asInt(), 0);
    bob->leave();
    restart();
    EXPECT_EQ(gains(), Gains(kWinnings, -kFee));
    EXPECT_EQ(get("/game/get-opponentList").data[0]["gameStatus"].asText(), "WIN");
}

TEST_F(MatchTest, ADrawOrAWaitInVainGivesTheStakesBack) {
    playUntil(Stage::Racing);
    // Neither has scored, so both must rank first: the product is 1 for ranks 1 and 1, but 2 for 1
    // and 2.
    pass(settings.match.race);
    const Json ranking = ada->take("gameCompleted")["data"]["rank"];
    EXPECT_EQ(ranking[0]["rank"].asInt() * ranking[1]["rank"].asInt(), 1);

    ada->join();
    // Another fee keeps Bob from being paired with Ada, so her search runs out and ends with an
    // empty ranking.
    bob->join({{"roomFee", 1000}});
    pass(settings.match.search);
    EXPECT_EQ(ada->take("gameCompleted")["data"]["rank"], Json::array());

    playUntil(Stage::Loading);
    // Bob stays silent, so the loading time runs out and both hear of the abort. His late report
    // gets the same answer and does not revive the match.
    ada->ready();
    pass(settings.match.loading);
    ada->take("gameAborted");
    bob->take("gameAborted");
    bob->ready();
    bob->take("gameAborted");
    // The balances were noted before all three rounds, so zero covers the draw, the vain search
    // and the abort together.
    EXPECT_EQ(gains(), Gains(0, 0));
}

TEST_F(MatchTest, WhoeverGoesForfeitsOnlyOnceTheRaceHasBegun) {
    // Each case holds the stage at which Ada goes, the message Bob gets and the gains of both. In
    // the first one Bob has not joined yet, so there is nothing for him to hear.
    const std::tuple<Stage, const char*, Gains> cases[] = {
        {Stage::Waiting, nullptr, {0, 0}},
        {Stage::Paired, "challengeStatus", {0, 0}},
        {Stage::Loading, "gameAborted", {0, 0}},
        {Stage::Countdown, "gameCompleted", {-kFee, kWinnings}},
        {Stage::Racing, "gameCompleted", {-kFee, kWinnings}}};
    for (const bool saysGoodbye : {true, false})
        for (const auto& [stage, bobHears, expected] : cases) {
            connect();
            playUntil(stage);
            // During a race this puts Ada ahead, and she must forfeit all the same.
            ada->score(1000);
            saysGoodbye ? void(ada->leave()) : ada->client.interrupt();
            if (bobHears)
                bob->take(bobHears);
            // The coins may move after Bob has his message, so the wallets are polled until they
            // fit.
            waitFor("the settlement", [&] { return gains() == expected; });
        }
}

TEST_F(MatchTest, AServerThatStopsOrIsKilledGivesTheStakesBack) {
    playUntil(Stage::Racing);
    restart();
    EXPECT_EQ(gains(), Gains(0, 0));

    for (const Stage stage : {Stage::Waiting, Stage::Paired, Stage::Countdown}) {
        {
            // Port 0 lets the system choose a free port, which the greeting then names. The
            // pairing time is zero because pass() cannot move the clock of another process. The
            // shared data folder lets the fixture's server see the stakes taken by the child.
            ChildProcess doomed({ChildProcess::built("trevanto-server"), "--port=0", "--data-dir",
                                 folder / "data", "--pairing-seconds=0"});
            const std::string greeting = doomed.readLine();
            connect(greeting.substr(greeting.find("http")));
            playUntil(stage);
        }
        // The child has gone with the block above and Ada's stake is still missing. The next start
        // on the same data must find it and pay it back.
        EXPECT_EQ(gains().first, -kFee);
        restart();
        EXPECT_EQ(gains(), Gains(0, 0));
    }
}

TEST_F(MatchTest, AChallengeIsForTheInvitedPlayerAlone) {
    ada->challenge(bob->id);
    const Json stale = bob->take("challengeInvitation")["roomCode"];
    bob->client.emit("rejectInvitation",
                     {Json::object({{"roomCode", stale}, {"opp_id", ada->id}})});
    ada->take("challengeStatus");
    EXPECT_EQ(gains(), Gains(0, 0));

    ada->challenge(bob->id);
    const Json code = bob->take("challengeInvitation")["roomCode"];
    signIn("eve@example.org");
    MatchPlayer eve(server->address(), token, userId);
    // Eve has the valid code but was not invited, so it gets her nothing. Her quick match then
    // puts her in the first seat, which shows that she was not let in at Ada's table.
    EXPECT_EQ(eve.challenge(ada->id, code)["status"].asInt(), 0);
    EXPECT_EQ(eve.join()["data"]["position"].asInt(), 0);
    EXPECT_EQ(bob->challenge(ada->id, stale)["status"].asInt(), 0);
    EXPECT_EQ(bob->challenge(ada->id, code)["data"]["position"].asInt(), 1);
    EXPECT_EQ(eve.challenge(ada->id)["status"].asInt(), 0) << "she is busy";

    ada->leave();
    // No code is passed here, so Bob's challenge has to count as accepting Ada's and seat him
    // second instead of opening another table.
    ada->challenge(bob->id);
    EXPECT_EQ(bob->challenge(ada->id)["data"]["position"].asInt(), 1) << "each asked the other";
    EXPECT_EQ(gains(), Gains(-kFee, -kFee));
}

TEST_F(MatchTest, EachPlayerIsToldInTheirOwnLanguage) {
    post("/user/user-track", {{"language", "German"}}); // Ada's, who signed in last.
    EXPECT_EQ(ada->challenge(ada->id)["message"].asText(),
              "Diesen Spieler kannst du nicht herausfordern.");

    ada->challenge(bob->id);
    const Json code = bob->take("challengeInvitation")["roomCode"];
    bob->client.emit("rejectInvitation", {Json::object({{"roomCode", code}, {"opp_id", ada->id}})});
    EXPECT_EQ(ada->take("challengeStatus")["message"].asText(),
              "Deine Herausforderung wurde abgelehnt.");

    ada->join();
    bob->join();
    const std::string bobsName = ada->take("playerJoinedRoom")["name"].asText();
    bob->leave();
    // Bob's name goes into Ada's German sentence, while his own refusal below stays in English.
    EXPECT_EQ(ada->take("challengeStatus")["message"].asText(), bobsName + " ist gegangen.");
    EXPECT_EQ(bob->challenge(bob->id)["message"].asText(), "This player cannot be challenged.");
}

TEST_F(MatchTest, AChallengeReachesAPlayerWithoutASocketByPush) {
    signIn("eve@example.org");
    // This user id is Eve's. She has signed in but has no socket yet, so the invitation has to
    // wait for her as a push, and its code must still seat her when she connects.
    ada->challenge(userId);
    ada->catchUp();
    const Json pushes = Json::parse(postForm("/push/poll", {{"token", "push-" + email}}).body);
    const Json invitation = Json::parse(pushes[0]["data"]["invitation"].asText());
    EXPECT_EQ(invitation["opp_id"].asText(), ada->id);

    MatchPlayer eve(server->address(), token, userId);
    EXPECT_EQ(eve.challenge(ada->id, invitation["roomCode"])["data"]["position"].asInt(), 1);
}

TEST_F(MatchTest, NobodyStakesCoinsThatAreNotTheirs) {
    SocketProbe stranger(server->address(), "guess", {});
    EXPECT_EQ(stranger.take("error")["message"].asText(), "Session expired");

    EXPECT_EQ(ada->ask("authenticate", Json::object({{"id", bob->id}}))["status"].asInt(), 0);
    // Each pair goes out in a request of its own and changes one field, which is why roomFee can
    // appear four times.
    const Members bad = {{"id", bob->id},   {"roomFee", 100'000}, {"roomFee", 501},
                         {"roomFee", -500}, {"roomFee", "500"},   {"noOfPlayers", 3}};
    for (const Json::Member& change : bad)
        EXPECT_EQ(ada->join({change})["status"], Json(0)) << change.second.dump();
    for (const std::string& friendId : {ada->id, std::string("nobody")})
        EXPECT_EQ(ada->challenge(friendId)["status"], Json(0));
    EXPECT_EQ(gains(), Gains(0, 0));

    ada->join();
    EXPECT_EQ(ada->join()["data"]["position"].asInt(), 0) << "she must not meet herself";
    // A second connection for the same account ends the first, and the stake for the seat held
    // there comes back.
    MatchPlayer adaElsewhere(server->address(), token, userId);
    ada->take("disconnect");
    EXPECT_EQ(gains(), Gains(0, 0));
}

TEST_F(MatchTest, MalformedAndOversizedPacketsLeaveARaceAlone) {
    playUntil(Stage::Racing);
    // Seven events with four kinds of junk make 28 messages in mid-race. Bob's five points
    // afterwards still have to count, since they win him the match at the end.
    for (const char* event : {"joinPublic", "privateChallenge", "onRun", "leaveRoom", "unknown",
                              "rejectInvitation", "playerReadyState"})
        for (const Json& junk :
             {Json(), Json(7), Json::array({1}), Json::object({{"id", bob->id}})})
            bob->client.emit(event, {junk});
    bob->score(5);
    const Json longRoom = Json::object({{"room", std::string(900'000, '7')}});
    EXPECT_TRUE(bob->ask("leaveRoom", longRoom)["room"].isNull()) << "a room that is no number";

    signIn("eve@example.org");
    engine::WebSocket raw(server->address() + "/socket.io/?EIO=4&transport=websocket",
                          {{"Authorization", "Bearer " + token}});
    waitFor("the greeting", [&] { return raw.receive().has_value(); });
    // In Socket.IO framing 40 is a connect, 42 an event and 43 an acknowledgement. Here an event
    // comes before the connect, the connect comes twice, and others are cut short.
    for (const char* text :
         {"42[\"joinPublic\"]", "", "4", "40", "40", "42", "42[", "431[]", "0{}"})
        raw.send(text);
    const std::string tooLong(engine::WebSocketWire::kLargestMessage + 1, '[');
    raw.send(tooLong);
    // The 1 after 42 is the acknowledgement number, so the answer begins with 431. Getting it
    // shows that the connection outlived a message one byte over the limit.
    raw.send(R"(421["unknown",{}])");
    waitFor("the answer after the message too long to read", [&] {
        const auto message = raw.receive();
        return message && message->starts_with("431");
    });
    // One who has not been admitted is hung up on instead.
    engine::WebSocket stranger(server->address() + "/socket.io/?EIO=4&transport=websocket", {});
    waitFor("the greeting", [&] { return stranger.receive().has_value(); });
    stranger.send(tooLong);
    waitFor("the server to hang up", [&] { return !stranger.receive() && stranger.hasEnded(); });
    EXPECT_EQ(download(server->address() + "/socket.io/?EIO=4&transport=polling").status, 400);

    pass(settings.match.race);
    EXPECT_EQ(gains(), Gains(-kFee, kWinnings));
}

/// A Socket.IO client by hand, which can send a message in frames of its choosing.
class HandMadeClient {
public:
    // FRAME_TEXT includes the final flag and FRAME_OP_TEXT does not, so the latter opens a message
    // that a continuation frame with the flag completes.
    static constexpr int kWhole = Net::WebSocket::FRAME_TEXT;
    static constexpr int kFirstPart = Net::WebSocket::FRAME_OP_TEXT;
    static constexpr int kLastPart =
        int(Net::WebSocket::FRAME_OP_CONT) | Net::WebSocket::FRAME_FLAG_FIN;

    HandMadeClient(int port, const std::string& token)
        : session_("127.0.0.1", Poco::UInt16(port)), socket_(upgrade(token)) {
        // After this long without data receiveFrame throws, so a message that does not come ends
        // await() with an exception instead of hanging the test.
        socket_.setReceiveTimeout(Poco::Timespan(kPatienceSeconds, 0));
        await("0{");
    }

    void send(std::string_view text, int flags = kWhole) {
        socket_.sendFrame(text.data(), int(text.size()), flags);
    }

    /// Waits for the next message that begins so, and passes over the others.
    std::string await(std::string_view start) {
        for (;;) {
            // receiveFrame appends to what the buffer holds, so each frame needs a new one.
            // Otherwise the start of an earlier frame would be compared again.
            Poco::Buffer<char> buffer(0);
            int flags = 0;
            socket_.receiveFrame(buffer, flags);
            if (std::string message(buffer.begin(), buffer.size()); message.starts_with(start))
                return message;
        }
    }

private:
    static constexpr int kPatienceSeconds = 60;

    Net::WebSocket upgrade(const std::string& token) {
        Net::HTTPRequest request("GET", "/socket.io/?EIO=4&transport=websocket",
                                 Net::HTTPMessage::HTTP_1_1);
        request.set("Authorization", "Bearer " + token);
        Net::HTTPResponse response;
        return {session_, request, response};
    }

    // Must stay declared before socket_, because upgrade() uses it while socket_ is being
    // initialized.
    Net::HTTPClientSession session_;
    Net::WebSocket socket_;
};

TEST_F(MatchTest, ALargeMessageHoldsUpNoOtherConnection) {
    constexpr size_t kTextSize = 777'777;
    const std::string event = R"(421["unknown",{"text":")" + std::string(kTextSize, 'x') + R"("}])";
    // A client that never asks to be admitted has none of this read, which would hold up everyone
    // if it were read slowly in the service's turn.
    constexpr int kStrangersMessages = 4;
    HandMadeClient stranger(server->port(), "");
    for (int count = 0; count < kStrangersMessages; ++count)
        stranger.send(event);

    signIn("eve@example.org");
    HandMadeClient eve(server->port(), token);
    eve.send("40");
    eve.await("40");
    signIn("carol@example.org");
    std::optional<MatchPlayer> carol;
    {
        // Eve's session is stopped while it unmasks her message, and then while it parses it.
        const size_t half = event.size() / 2;
        // A string of n characters needs n + 1 bytes with its terminator. The event has 777,803
        // characters, so half is 388,901 and the gate looks for blocks of 388,902 and 777,778
        // bytes. The remaining part is one character longer than the first, so it does not match
        // the first size.
        AllocationGate gate({half + 1, kTextSize + 1});
        eve.send(std::string_view(event).substr(0, half), HandMadeClient::kFirstPart);
        gate.awaitHeld();
        carol.emplace(server->address(), token, userId);
        gate.pass();
        eve.send(std::string_view(event).substr(half), HandMadeClient::kLastPart);
        gate.awaitHeld();
        // Carol's answer has to come while Eve's session is still held. If she had to wait for
        // Eve, this call would block, as the gate opens only after it.
        EXPECT_EQ(carol->ask("unknown", Json::object())["message"].asText(), "Unknown message.");
        gate.pass();
    }
    EXPECT_THAT(eve.await("431"), testing::HasSubstr("Unknown message."));
}

// The service's calls come one at a time, so what may be long is compared, not copied.
TEST_F(MatchTest, CopiesNoLongTextThatItTurnsDown) {
    constexpr size_t kLong = 1'000'000;
    MatchService service(server->services());
    DeafPeer peer;
    service.onConnect(peer, "Bearer " + token);
    const std::string text(kLong, 'x');
    const server::Json stake = {{"id", userId}, {"noOfPlayers", 2}, {"roomFee", kFee}};
    // Starts from a valid stake and overwrites or adds the given fields, so the long text is what
    // sets the request apart.
    const auto with = [&](const server::Json& changes) {
        server::Json data = stake;
        data.update(changes);
        return data;
    };
    const std::pair<const char*, server::Json> events[] = {
        {"authenticate", {{"id", text}}},
        {"joinPublic", with({{"roomFee", text}})},
        {"privateChallenge", with({{"opp_id", text}})},
        {"privateChallenge", with({{"roomCode", text}, {"opp_id", "x"}})},
        {"onRun", {{"token", userId}, {"room", text}, {"points", 1}}},
        {"leaveRoom", {{"room", text}, {"gameNotStarted", "true"}}},
    };
    for (const auto& [event, data] : events)
        EXPECT_EQ(largeAllocationsFor(service, peer, event, data, kLong), 0) << event;
    // The peer is declared after the service and so destroyed first, hence it is signed off while
    // both still exist.
    service.onDisconnect(peer);
}

/// Prints how long Ada waits for the answers to her scores, first alone and then while Eve floods
/// the service with messages just short enough to be read. A measure, not a test: run it with
/// --gtest_also_run_disabled_tests.
TEST_F(MatchTest, DISABLED_AFloodOfLargeMessagesDelaysNoOtherPlayer) {
    constexpr int kAnswers = 1000;
    playUntil(Stage::Racing);
    // Each time runs from sending a score to having its answer. Among 1000 sorted values, index
    // 500 gives the median and index 950 the 95% mark.
    const auto answerTimes = [&] {
        std::vector<double> milliseconds;
        for (int points = 0; points < kAnswers; ++points) {
            const auto asked = std::chrono::steady_clock::now();
            ada->score(points);
            const std::chrono::duration<double, std::milli> waited =
                std::chrono::steady_clock::now() - asked;
            milliseconds.push_back(waited.count());
        }
        std::ranges::sort(milliseconds);
        return fmt::format("median {:.1f} ms, 95% {:.1f} ms, longest {:.1f} ms",
                           milliseconds[kAnswers / 2], milliseconds[kAnswers * 95 / 100],
                           milliseconds.back());
    };
    const std::string alone = answerTimes();

    signIn("eve@example.org");
    HandMadeClient eve(server->port(), token);
    eve.send("40");
    eve.await("40");
    // With no number after 42 no acknowledgement is asked for, so Eve can keep sending without
    // reading. The doubled braces are how fmt writes single ones.
    const std::string large =
        fmt::format(R"(42["onRun",{{"token":"{}","room":1,"points":1,"pad":"{}"}}])", userId,
                    std::string(999'000, 'x'));
    std::atomic<bool> isFlooding = true;
    std::atomic<int> sent = 0;
    std::thread flood([&] {
        for (; isFlooding; ++sent)
            eve.send(large);
    });
    const std::string flooded = answerTimes();
    // The thread must end before its count is printed and before eve, which it uses, goes out of
    // scope.
    isFlooding = false;
    flood.join();
    std::array<double, 3> load{};
    ::getloadavg(load.data(), 3);
    fmt::print("Ada's answers alone: {}\nwhile Eve sent {} messages of {} bytes: {}\nload {:.1f} "
               "{:.1f} {:.1f}\n",
               alone, sent.load(), large.size(), flooded, load[0], load[1], load[2]);
}

TEST_F(MatchTest, AMessageTooLongToReadCostsThePlayerNothing) {
    WireProxy proxy(server->port());
    ada.emplace(proxy.address(), token, userId); // Ada signed in last.
    playUntil(Stage::Racing);
    for (const size_t size : {size_t{1'000'000}, size_t{10'000'000}}) {
        // Slips Ada a false score message with a name of one million characters, then of ten
        // million. She must pass over it, still get the answer to her own score and keep her
        // connection.
        proxy.slipIn(fmt::format(R"(42["scoreUpdated",{{"status":1,"data":{{"users":[)"
                                 R"({{"id":"{}","name":"{}"}}]}}}}])",
                                 ada->id, std::string(size, 'x')));
        EXPECT_EQ(ada->score(100)["status"].asInt(), 1) << size;
    }
    pass(settings.match.race);
    EXPECT_EQ(ada->take("gameCompleted")["data"]["rank"][0]["id"].asText(), ada->id);
    EXPECT_FALSE(ada->hasHeard("disconnect"));
    EXPECT_FALSE(ada->hasHeard("scoreUpdated"));
    EXPECT_EQ(gains(), Gains(kWinnings, -kFee));
}

/// Needs `npm ci` in tests/peers.
TEST_F(MatchTest, AClientWrittenByOthersPlaysAMatch) {
    signIn("eve@example.org");
    ChildProcess eve({"node", "tests/peers/player.js", server->address(), token, userId, "42"});
    // Ada joins after this line, so Eve holds the first seat and her 42 points show up at index 0.
    // Ada does not score, so the prize goes to Eve.
    ASSERT_EQ(eve.readLine(), "joined");
    ada->join();
    pass(settings.match.pairing);
    ada->ready();
    EXPECT_EQ(ada->take("scoreUpdated")["data"]["users"][0]["points"].asInt(), 42);
    pass(4);
    pass(settings.match.race);
    EXPECT_EQ(Json::parse(eve.readLine())["amount"].asInt(), MatchPlayer::kPrize);
}

} // namespace
} // namespace server::test
