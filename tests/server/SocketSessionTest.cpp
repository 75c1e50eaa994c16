#include "server/sockets/SocketSession.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server::test {
namespace {

using testing::ElementsAre;

/// Writes down what it hears. An event named "dismiss" sends its client off, as a service does
/// when the same player connects again elsewhere.
class Listener final : public SocketService {
public:
    void onConnect(Peer&, const std::string&) override { heard.emplace_back("connect"); }
    void onEvent(Peer& peer, const SocketEvent& event) override {
        heard.push_back(event.name);
        if (event.name == "dismiss")
            peer.dismiss();
    }
    void onDisconnect(Peer&) override { heard.emplace_back("disconnect"); }

    std::vector<std::string> heard;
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

TEST(SocketSession, HearsNothingThatCameAfterTheConnectionEnded) {
    EXPECT_THAT(heardAfter({"40", R"(42["first",{}])", "41", R"(42["late",{}])"}),
                ElementsAre("connect", "first", "disconnect"));
    EXPECT_THAT(heardAfter({"40", R"(42["dismiss",{}])", R"(42["late",{}])"}),
                ElementsAre("connect", "dismiss", "disconnect"));
}

} // namespace
} // namespace server::test
