/*
 * Drives the Socket.IO client and the WebSocket framing beneath it from three sides. The peer
 * tests start a Node process on the loopback address and talk to it through a probe that queues
 * the events it is told to expect. `ScriptedServer` instead sends a fixed run of packets in one
 * piece, which a real server could not be made to do on demand. The framing tests need no socket:
 * bytes go into a wire's `incoming`, and messages come out of `receive`. Time is often passed to
 * `poll` by hand, so hours of waiting cost nothing.
 */
#include "engine/net/socket/SocketIoPacket.h"
#include "engine/net/socket/WebSocketWire.h"
#include "engine/scene/Network.h"
#include "engine/scene/Sockets.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/Program.h"
#include "tests/support/SocketProbe.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <sys/socket.h>

using namespace engine;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

/// Our client against the server in tests/peers, which needs `npm ci` there.
struct SocketIoPeer : testing::Test {
    void startServer(const std::string& pemFile = {}) {
        // The server's first line of output replaces `port`. A second start therefore passes the
        // same number, and a client that keeps its address can find the new process.
        server.emplace(std::vector<std::string>{"node", "tests/peers/server.js", port, pemFile});
        port = server->readLine();
    }
    std::string address(std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}", scheme, port);
    }

    std::optional<ChildProcess> server;
    std::string port = "0";
    // At 50 ms apart, 10'000 attempts last for minutes, so a slow restart of the server does not
    // use them up.
    const SocketIoOptions eager{.firstDelay = 10ms, .longestDelay = 50ms, .mostAttempts = 10'000};
};

TEST_F(SocketIoPeer, CarriesEventsAnswersAndTheHeartbeat) {
    startServer();
    SocketProbe probe(address(), "secret", {"welcome", "number", "heard"});
    EXPECT_EQ(probe.take("welcome").asText(), "Bearer secret");

    // A frame writes its length in one of three ways.
    for (const size_t size : {5, 300, 200'000}) {
        // With the JSON around it, size 5 stays below the 126 bytes that the short form can tell,
        // 300 needs the 16-bit length, and 200'000 is above 65'535 and needs the 64-bit one. The
        // text ends in characters of two and three UTF-8 bytes around a quote that JSON has to
        // escape.
        const Json value = Json::object({{"text", std::string(size, 'a') + "é\"走"}, {"none", {}}});
        EXPECT_TRUE(probe.ask("echo", value) == value) << size;
    }
    probe.client.emit("count", {500});
    for (int number = 1; number <= 500; ++number)
        ASSERT_EQ(probe.take("number").asInt(), number);
    // Three beats taken one after another show that the connection outlives more than a single
    // round.
    for (int beat = 0; beat < 3; ++beat)
        probe.take("heard");
    EXPECT_FALSE(probe.hasHeard("disconnect"));
}

TEST_F(SocketIoPeer, ComesBackAfterARestartButNotAfterBeingSentOff) {
    startServer();
    SocketProbe probe(address(), "secret", {}, eager);
    probe.take("connect");
    server.reset();
    // Taken before the new server starts, so that the `connect` awaited next can only belong to
    // the second connection.
    probe.take("disconnect");
    startServer();
    probe.take("connect");
    EXPECT_EQ(probe.ask("echo", 7).asInt(), 7);

    probe.client.emit("dismiss", {});
    probe.take("disconnect");
    SocketProbe stranger(address(), "bad", {}, eager);
    EXPECT_EQ(stranger.take("error")["message"].asText(), "refused");
    for (SocketProbe* gone : {&probe, &stranger}) {
        // An hour is far beyond the longest delay of 50 ms. A client that still meant to come back
        // would begin an attempt in this poll and be awaiting the server.
        gone->client.poll(std::chrono::steady_clock::now() + 1h);
        EXPECT_FALSE(gone->client.isAwaitingServer());
    }
}

TEST_F(SocketIoPeer, SkipsMalformedOrOversizedPacketsAndDropsSilentServers) {
    startServer();
    SocketProbe probe(address(), "secret", {"number", "flood"}, eager);
    probe.take("connect");
    // Only the last packet is good. The one for `/other` carries the number 1 and belongs to
    // another namespace, so if it were delivered, `take` would give 1 instead of 2. `377[1]`
    // answers a question that this client has not asked, and the row of 5000 brackets nests deeper
    // than a parser should follow.
    probe.client.emit("raw", {Json::array({"", "2", "2[", "2[]", "2[5]", "2{}", "3[]", "377[1]",
                                           "9", "399999999999999999999[]", "2/other,[\"number\",1]",
                                           "2" + std::string(5000, '['), "2[\"number\",2]"})});
    EXPECT_EQ(probe.take("number").asInt(), 2);
    EXPECT_FALSE(probe.hasHeard("disconnect"));

    for (const size_t size : {WebSocketWire::kLargestMessage, 10 * WebSocketWire::kLargestMessage})
        probe.client.emit("flood", {size});
    // Asked after both floods, so an answer shows that the client found the start of the next
    // frame again. Only then does the absence of `flood` mean something.
    EXPECT_EQ(probe.ask("echo", 7).asInt(), 7);
    EXPECT_FALSE(probe.hasHeard("flood"));
    EXPECT_FALSE(probe.hasHeard("disconnect"));

    auto later = std::chrono::steady_clock::now();
    waitFor("the heartbeat to fail", [&] {
        // Each poll is told a time one minute later than the last, so the server seems to have
        // fallen silent although it still runs.
        probe.client.poll(later += 1min);
        return probe.hasHeard("disconnect");
    });
}

TEST_F(SocketIoPeer, SpeaksTlsOnlyWithAServerThatItTrusts) {
    TempFolder folder;
    const std::string pem = folder / "server.pem";
    // The certificate signs itself, and key and certificate share one file, which serves the
    // server as its identity and the client as its authority. The address must stand in
    // `subjectAltName` because the client connects to an IP address, and `-nodes` leaves the key
    // without a passphrase that someone would have to type.
    ASSERT_EQ(runProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                          "ec_paramgen_curve:P-256", "-nodes", "-subj", "/CN=peer", "-addext",
                          "subjectAltName=IP:127.0.0.1", "-keyout", pem, "-out", pem},
                         {.errors = "/dev/null"}),
              0);
    startServer(pem);

    SocketProbe trusting(address("https"), "secret", {}, {.authorities = pem});
    trusting.take("connect");
    // A TLS record holds at most 16'384 bytes, so this text needs 13 or more of them each way.
    EXPECT_EQ(trusting.ask("echo", std::string(200'000, 'a')).asText().size(), 200'000u);

    // Without attempts to follow, the first refusal leads straight to `reconnect_failed`, and the
    // test need not sit through the delays.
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
    // `emit` itself does not run the callback. The answer arrives inside a later frame, even with
    // the world's time scale at 0.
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
    // Polling repeats with the same second until the attempt has failed, so the failure is noted
    // under that second however long the system takes to refuse it.
    for (; second < 60; ++second)
        waitFor("the attempt to fail", [&] {
            client.poll(SocketIoClient::Time(std::chrono::seconds(second)));
            return !client.isAwaitingServer();
        });
    // The gaps are 1, 2, 4 and 5 seconds: the delay doubles up to a limit of 5. The five failures
    // are the first try and the four attempts allowed after it.
    EXPECT_THAT(failedAt, ElementsAre(0, 1, 3, 7, 12));
    EXPECT_TRUE(gaveUp);
    EXPECT_THROW(SocketIoClient("file:///etc/passwd"), Error);
}

TEST(WebSocketWire, JoinsFragmentsAndClosesOnABrokenFrame) {
    WebSocketWire wire(WebSocketWire::Role::Client);
    std::vector<std::string> messages;
    // Fed byte by byte, so `receive` meets each frame half finished. The stream is an unfinished
    // text frame "he", an empty ping, the closing fragment "llo", a binary frame that yields no
    // message, and a text frame "!". The `s` suffix keeps the zero byte in the ping from ending
    // the string.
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
    // All frames arrive at once, yet each `receive` gives one message, and the bytes it has read
    // leave `incoming`.
    wire.incoming += server.outgoing;
    for (int index = 0; index < kManyFrames; ++index)
        EXPECT_EQ(wire.receive(), std::to_string(index));
    EXPECT_FALSE(wire.receive());
    EXPECT_THAT(wire.incoming, testing::IsEmpty());

    // In order: a continuation with nothing to continue, a reserved bit that is set, an unassigned
    // kind, a masked frame from a server, and a 64-bit length whose top bit is set.
    for (const std::string& broken : {"\x80\x00"s, "\xc1\x00"s, "\x83\x00"s, "\x81\x80mask"s,
                                      "\x81\x7f" + std::string(8, '\xff')}) {
        WebSocketWire victim(WebSocketWire::Role::Client);
        victim.incoming = broken;
        EXPECT_FALSE(victim.receive());
        EXPECT_TRUE(victim.isClosed()) << testing::PrintToString(broken);
    }
}

/// A server that greets its one client with all that `script` holds, in one piece, and then hears
/// what the client says.
class ScriptedServer {
public:
    explicit ScriptedServer(std::vector<std::string> script)
        : script_(std::move(script)), listener_([this](int client) { serve(client); }) {}

    std::string address() const { return fmt::format("http://127.0.0.1:{}", listener_.port()); }
    bool hasSpoken() const { return hasSpoken_; }
    /// What the client has sent since its handshake.
    std::vector<std::string> heard() {
        // Returns a copy, so the caller can look through it while `serve` adds more.
        const std::scoped_lock lock(mutex_);
        return heard_;
    }

private:
    void serve(int client) {
        std::string head;
        // Reads single bytes to stop exactly at the blank line. A larger read could swallow frames
        // that the client sends right behind its handshake.
        for (char byte; !head.ends_with("\r\n\r\n");)
            if (::recv(client, &byte, 1, 0) != 1)
                return;
            else
                head += byte;
        // 19 is the length of the header's name, colon and space. The key runs from there to the
        // end of its line.
        const size_t key = head.find("Sec-WebSocket-Key: ") + 19;
        WebSocketWire wire(WebSocketWire::Role::Server);
        for (const std::string& message : script_)
            wire.send(message);
        const std::string bytes =
            fmt::format("HTTP/1.1 101 Switching Protocols\r\n"
                        "Sec-WebSocket-Accept: {}\r\n\r\n",
                        WebSocketWire::acceptanceOf(head.substr(key, head.find('\r', key) - key))) +
            wire.outgoing;
        // `MSG_NOSIGNAL` turns a client that has gone into an error result instead of a signal
        // that would end the test program. The flag is set only once the system has taken every
        // byte.
        hasSpoken_ =
            ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
        char chunk[4096];
        for (ssize_t size; (size = ::recv(client, chunk, sizeof chunk, 0)) > 0;) {
            wire.incoming.append(chunk, size_t(size));
            const std::scoped_lock lock(mutex_);
            while (auto message = wire.receive())
                heard_.push_back(*std::move(message));
        }
    }

    const std::vector<std::string> script_;
    std::atomic<bool> hasSpoken_ = false;
    std::mutex mutex_;
    std::vector<std::string> heard_;
    // Must stay the last member. Its callback uses the script, the mutex and the list, so it has
    // to be built after them and destroyed before them.
    LoopbackListener listener_;
};

TEST(SocketIo, AnswersAPingBehindABacklogInTheSamePoll) {
    constexpr int kBacklog = 20'000;
    // The handshake and the namespace's `40` come first, then the backlog, and behind it a ping
    // and an event. One message is 3 bytes as a frame, so the backlog comes to 60'000 bytes.
    std::vector<std::string> script = {R"(0{"sid":"s","pingInterval":50,"pingTimeout":50})", "40"};
    script.insert(script.end(), kBacklog, "6"); // Engine.IO's word for nothing.
    script.insert(script.end(), {"2", R"(42["after",1])"});
    ScriptedServer server(script);
    SocketIoClient client(server.address(), {.pollBudget = 1h});
    bool isAfter = false;
    client.on("after", [&](const Json&) { isAfter = true; });
    waitFor("the server to speak", [&] {
        if (server.hasSpoken())
            return true;
        client.poll();
        return false;
    });
    // The budget is time, not a count of messages: all that has come is taken at once.
    client.poll();
    EXPECT_TRUE(isAfter);
    // The pong is noted in `serve`, not by `poll`, so the test has to wait for it.
    waitFor("the pong", [&] { return server.heard().size() == 2; });
    EXPECT_THAT(server.heard(), ElementsAre("40", "3"));
}

TEST(SocketIoPacket, ReadsAnAnswersIdOfAnyLengthOrNotAtAll) {
    // The first digit marks a message and the second its type, and the rest up to the bracket is
    // the id. 4'294'967'296 is 2^32, one more than 32 bits hold, and 9'007'199'254'740'993 is 2^53
    // + 1, which a double would round.
    const std::tuple<const char*, SocketIoPacket::Type, std::optional<std::uint64_t>> cases[] = {
        {"434294967296[1]", SocketIoPacket::Type::Ack, 4'294'967'296},
        {R"(429007199254740993["e"])", SocketIoPacket::Type::Event, 9'007'199'254'740'993},
        {R"(42["e"])", SocketIoPacket::Type::Event, std::nullopt}};
    for (const auto& [text, type, id] : cases) {
        const auto packet = SocketIoPacket::parse(text);
        ASSERT_TRUE(packet) << text;
        EXPECT_EQ(std::pair(packet->type, packet->id), std::pair(type, id)) << text;
    }
    // An id too large for 64 bits refuses the whole packet instead of wrapping to another
    // question's number.
    for (const char* text : {"4399999999999999999999[1]", R"(4299999999999999999999["e"])"})
        EXPECT_FALSE(SocketIoPacket::parse(text)) << text;
}

/// A frame from the server with the first byte given, which holds its kind and its last bit.
std::string frameOf(char first, std::string_view payload) {
    WebSocketWire server(WebSocketWire::Role::Server);
    server.send(payload);
    // Only the kind and the last bit change, so the length written behind them still fits the
    // payload.
    server.outgoing[0] = first;
    return server.outgoing;
}

TEST(WebSocketWire, PassesOverAMessageTooLongToKeepAndReadsOn) {
    constexpr size_t kMost = WebSocketWire::kLargestMessage;
    constexpr size_t kChunk = size_t{64} * 1024;
    // Each half is within the limit, but the two together hold at least `kMost + 1` bytes, so the
    // limit has to count the joined message.
    const std::string tooLong(kMost + 1, 'x'), half(kMost / 2 + 1, 'x');
    for (const std::string& stream :
         {frameOf('\x81', tooLong), frameOf('\x82', tooLong),
          frameOf('\x01', half) + frameOf('\x89', "ping") + frameOf('\x80', half),
          frameOf('\x81', std::string(10 * kMost, 'x'))}) {
        WebSocketWire wire(WebSocketWire::Role::Client);
        std::vector<std::string> messages;
        size_t mostHeld = 0;
        const std::string bytes = stream + frameOf('\x81', "after");
        for (size_t start = 0; start < bytes.size(); start += kChunk) {
            wire.incoming += bytes.substr(start, kChunk);
            while (const auto message = wire.receive())
                messages.push_back(*message);
            mostHeld = std::max(mostHeld, wire.incoming.size());
        }
        EXPECT_THAT(messages, ElementsAre("after"));
        EXPECT_FALSE(wire.isClosed());
        EXPECT_EQ(wire.droppedCount(), 1u);
        // Leaves room for one half and two chunks. Keeping a whole message of `kMost + 1` would go
        // beyond it.
        EXPECT_LT(mostHeld, kMost / 2 + 2 * kChunk) << "what is passed over is not kept";
    }
}

} // namespace
