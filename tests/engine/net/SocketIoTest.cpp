#include "engine/net/socket/WebSocketWire.h"
#include "engine/scene/Network.h"
#include "engine/scene/Sockets.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Program.h"
#include "tests/support/SocketProbe.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

/// Our client against the server in tests/peers, which needs `npm ci` there.
struct SocketIoPeer : testing::Test {
    void startServer(const std::string& pemFile = {}) {
        server.emplace(std::vector<std::string>{"node", "tests/peers/server.js", port, pemFile});
        port = server->readLine();
    }
    std::string address(std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}", scheme, port);
    }

    std::optional<ChildProcess> server;
    std::string port = "0";
    const SocketIoOptions eager{.firstDelay = 10ms, .longestDelay = 50ms, .mostAttempts = 10'000};
};

TEST_F(SocketIoPeer, CarriesEventsAnswersAndTheHeartbeat) {
    startServer();
    SocketProbe probe(address(), "secret", {"welcome", "number", "heard"});
    EXPECT_EQ(probe.take("welcome").asText(), "Bearer secret");

    // A frame writes its length in one of three ways.
    for (const size_t size : {5, 300, 200'000}) {
        const Json value = Json::object({{"text", std::string(size, 'a') + "é\"走"}, {"none", {}}});
        EXPECT_TRUE(probe.ask("echo", value) == value) << size;
    }
    probe.client.emit("count", {500});
    for (int number = 1; number <= 500; ++number)
        ASSERT_EQ(probe.take("number").asInt(), number);
    for (int beat = 0; beat < 3; ++beat)
        probe.take("heard");
    EXPECT_FALSE(probe.hasHeard("disconnect"));
}

TEST_F(SocketIoPeer, ComesBackAfterARestartButNotAfterBeingSentOff) {
    startServer();
    SocketProbe probe(address(), "secret", {}, eager);
    probe.take("connect");
    server.reset();
    probe.take("disconnect");
    startServer();
    probe.take("connect");
    EXPECT_EQ(probe.ask("echo", 7).asInt(), 7);

    probe.client.emit("dismiss", {});
    probe.take("disconnect");
    SocketProbe stranger(address(), "bad", {}, eager);
    EXPECT_EQ(stranger.take("error")["message"].asText(), "refused");
    for (SocketProbe* gone : {&probe, &stranger}) {
        gone->client.poll(std::chrono::steady_clock::now() + 1h);
        EXPECT_FALSE(gone->client.isAwaitingServer());
    }
}

TEST_F(SocketIoPeer, SkipsMalformedPacketsAndDropsOversizedOrSilentServers) {
    startServer();
    SocketProbe probe(address(), "secret", {"number", "flood"}, eager);
    probe.take("connect");
    probe.client.emit("raw", {Json::array({"", "2", "2[", "2[]", "2[5]", "2{}", "3[]", "377[1]",
                                           "9", "399999999999999999999[]", "2/other,[\"number\",1]",
                                           "2" + std::string(5000, '['), "2[\"number\",2]"})});
    EXPECT_EQ(probe.take("number").asInt(), 2);
    EXPECT_FALSE(probe.hasHeard("disconnect"));

    probe.client.emit("flood", {WebSocketWire::kLargestMessage});
    probe.take("disconnect");
    probe.take("connect");
    EXPECT_FALSE(probe.hasHeard("flood"));

    auto later = std::chrono::steady_clock::now();
    waitFor("the heartbeat to fail", [&] {
        probe.client.poll(later += 1min);
        return probe.hasHeard("disconnect");
    });
}

TEST_F(SocketIoPeer, SpeaksTlsOnlyWithAServerThatItTrusts) {
    TempFolder folder;
    const std::string pem = folder / "server.pem";
    ASSERT_EQ(runProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                          "ec_paramgen_curve:P-256", "-nodes", "-subj", "/CN=peer", "-addext",
                          "subjectAltName=IP:127.0.0.1", "-keyout", pem, "-out", pem},
                         {.errors = "/dev/null"}),
              0);
    startServer(pem);

    SocketProbe trusting(address("https"), "secret", {}, {.authorities = pem});
    trusting.take("connect");
    EXPECT_EQ(trusting.ask("echo", std::string(200'000, 'a')).asText().size(), 200'000u);

    SocketProbe wary(address("https"), "secret", {}, {.mostAttempts = 0});
    wary.take("reconnect_failed");
    EXPECT_FALSE(wary.hasHeard("connect"));
}

TEST_F(SocketIoPeer, DeliversInFramesWhileTimeStandsStill) {
    startServer();
    TestWorld game;
    game.world.timeline().scale = 0;
    network().setLockstep(true);
    const auto client = service<Sockets>().open(address());
    game.runFrames();
    int answer = 0;
    client->emit("echo", {7}, [&](const Json& value) { answer = value.asInt(); });
    EXPECT_EQ(answer, 0);
    game.runFrames();
    EXPECT_EQ(answer, 7);

    network().setOnline(false);
    game.runFrames();
    EXPECT_FALSE(client->isConnected());
}

TEST(SocketIo, BacksOffAndThenGivesUp) {
    SocketIoClient client("http://127.0.0.1:1", {.mostAttempts = 4});
    std::vector<int> failedAt;
    bool gaveUp = false;
    int second = 0;
    client.on("error", [&](const Json&) { failedAt.push_back(second); });
    client.on("reconnect_failed", [&](const Json&) { gaveUp = true; });
    for (; second < 60; ++second)
        waitFor("the attempt to fail", [&] {
            client.poll(SocketIoClient::Time(std::chrono::seconds(second)));
            return !client.isAwaitingServer();
        });
    EXPECT_THAT(failedAt, ElementsAre(0, 1, 3, 7, 12));
    EXPECT_TRUE(gaveUp);
    EXPECT_THROW(SocketIoClient("file:///etc/passwd"), Error);
}

TEST(WebSocketWire, JoinsFragmentsAndClosesOnABrokenFrame) {
    WebSocketWire wire(WebSocketWire::Role::Client);
    std::vector<std::string> messages;
    for (const char byte : "\x01\x02he"
                           "\x89\x00"
                           "\x80\x03llo"
                           "\x82\x01z"
                           "\x81\x01!"s) {
        wire.incoming += byte;
        if (const auto message = wire.receive())
            messages.push_back(*message);
    }
    EXPECT_THAT(messages, ElementsAre("hello", "!"));
    EXPECT_TRUE(wire.outgoing.starts_with("\x8a")) << "a pong";

    WebSocketWire server(WebSocketWire::Role::Server);
    constexpr int kManyFrames = 1000;
    for (int index = 0; index < kManyFrames; ++index)
        server.send(std::to_string(index));
    wire.incoming += server.outgoing;
    for (int index = 0; index < kManyFrames; ++index)
        EXPECT_EQ(wire.receive(), std::to_string(index));
    EXPECT_FALSE(wire.receive());
    EXPECT_THAT(wire.incoming, testing::IsEmpty());

    for (const std::string& broken : {"\x80\x00"s, "\xc1\x00"s, "\x83\x00"s, "\x81\x80mask"s,
                                      "\x81\x7f" + std::string(8, '\xff')}) {
        WebSocketWire victim(WebSocketWire::Role::Client);
        victim.incoming = broken;
        EXPECT_FALSE(victim.receive());
        EXPECT_TRUE(victim.isClosed()) << testing::PrintToString(broken);
    }
}

} // namespace
