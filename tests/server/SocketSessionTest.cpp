#include "server/sockets/SocketSession.h"

#include "tests/support/AllocationGate.h"
#include "tests/support/SocketProbe.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace server::test {
namespace {

using testing::ElementsAre;

/// Writes down what it hears, under the turn. An event named "dismiss" sends its client off, as a
/// service does when the same player connects again elsewhere.
class Listener final : public SocketService {
public:
    void onConnect(Peer&, const std::string&) override { heard.emplace_back("connect"); }
    void onEvent(Peer& peer, const SocketEvent& event) override {
        heard.push_back(event.name);
        if (event.data.contains("text"))
            text = event.data["text"].get_ref<const std::string&>().data();
        if (event.name == "dismiss")
            peer.dismiss();
    }
    void onDisconnect(Peer&) override { heard.emplace_back("disconnect"); }

    std::vector<std::string> heard;
    const void* text = nullptr; ///< Where the last event's text was kept.
};

/// Runs a session over a pair of sockets until it ends, with all that the client sends already
/// waiting in one piece, so that the session takes it at one read.
std::vector<std::string> heardAfter(const std::vector<std::string>& messages) {
    int ends[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    engine::WebSocketWire client(engine::WebSocketWire::Role::Client);
    for (const std::string& message : messages)
        client.send(message);
    EXPECT_EQ(::write(ends[1], client.outgoing.data(), client.outgoing.size()),
              ssize_t(client.outgoing.size()));
    ::shutdown(ends[1], SHUT_WR);
    Listener listener;
    std::mutex turn;
    SocketSession(ends[0], "", listener, turn).run();
    ::close(ends[0]);
    ::close(ends[1]);
    return listener.heard;
}

/// The bytes of messages sent by a client.
std::string fromClient(const std::vector<std::string>& messages) {
    engine::WebSocketWire client(engine::WebSocketWire::Role::Client);
    for (const std::string& message : messages)
        client.send(message);
    return client.outgoing;
}

TEST(SocketSession, ReadsALargeMessageOutsideTheTurnAndHandsItOverUncopied) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    Listener listener;
    std::mutex turn;
    std::thread serving([&] { SocketSession(ends[0], "", listener, turn).run(); });
    const auto write = [&](const std::string& bytes) {
        for (size_t sent = 0; sent < bytes.size();)
            sent +=
                size_t(std::max<ssize_t>(::write(ends[1], &bytes[sent], bytes.size() - sent), 0));
    };
    write(fromClient({"40"}));
    waitFor("the admission", [&] {
        const std::scoped_lock lock(turn);
        return !listener.heard.empty();
    });

    constexpr size_t kTextSize = 777'777;
    const std::string event = R"(42["large",{"text":")" + std::string(kTextSize, 'x') + R"("}])";
    const std::string bytes = fromClient({event});
    const void* read = nullptr;
    {
        // The session is stopped while it unmasks the message, and then while it parses it.
        AllocationGate gate({event.size() + 1, kTextSize + 1});
        std::thread writing([&] { write(bytes); });
        for (const char* step : {"unmasking", "parsing"}) {
            read = gate.awaitHeld();
            const bool isTurnFree = turn.try_lock();
            EXPECT_TRUE(isTurnFree) << step;
            if (isTurnFree)
                turn.unlock();
            gate.pass();
        }
        writing.join();
    }
    waitFor("the event", [&] {
        const std::scoped_lock lock(turn);
        return listener.heard.size() == 2;
    });
    EXPECT_EQ(listener.text, read) << "the service has the text as it was read";
    ::shutdown(ends[1], SHUT_WR);
    serving.join();
    ::close(ends[0]);
    ::close(ends[1]);
}

TEST(SocketSession, HearsNothingThatCameAfterTheConnectionEnded) {
    EXPECT_THAT(heardAfter({"40", R"(42["first",{}])", "41", R"(42["late",{}])"}),
                ElementsAre("connect", "first", "disconnect"));
    EXPECT_THAT(heardAfter({"40", R"(42["dismiss",{}])", R"(42["late",{}])"}),
                ElementsAre("connect", "dismiss", "disconnect"));
}

} // namespace
} // namespace server::test
