#pragma once

#include "engine/net/HttpMessage.h"
#include "engine/net/socket/SocketIoPacket.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace engine {

class WebSocket;

struct SocketIoOptions {
    std::string path = "/socket.io/";
    /// Asked at each attempt to connect, as a token may have changed since the last.
    std::function<std::vector<HttpHeader>()> headers;
    std::string authorities; ///< A file of certificates to trust; empty for the system's.
    std::chrono::milliseconds connectTimeout{10'000};
    /// The wait before a reconnection doubles from the first to the longest.
    std::chrono::milliseconds firstDelay{1'000};
    std::chrono::milliseconds longestDelay{5'000};
    int mostAttempts = 10;
    /// The real time that one poll may spend on what has come: a flood must not hold up the frame,
    /// nor a backlog keep the heartbeat waiting for long.
    std::chrono::microseconds pollBudget{4'000};
};

/// A Socket.IO client over a WebSocket. It has no thread: it connects, answers the heartbeat and
/// calls its handlers inside poll(), in the order of arrival. In the game, Sockets polls it.
///
/// Beside the server's events it raises "connect", "disconnect", "error" (the server refused, or
/// an attempt failed), "reconnecting" and "reconnect_failed". It reconnects by itself unless the
/// server turned it away or sent it off.
class SocketIoClient {
public:
    using Time = std::chrono::steady_clock::time_point;
    /// Takes the first argument of an event or an acknowledgement.
    using Handler = std::function<void(const Json&)>;

    /// Connects from the first poll on. Throws Error unless `address` is an http or https one.
    explicit SocketIoClient(std::string_view address, SocketIoOptions options = {});
    ~SocketIoClient();

    /// An event has one handler at most: a second replaces the first.
    void on(std::string_view event, Handler handler);
    void off(std::string_view event);

    /// Does nothing unless connected. An answer that is still due when the connection ends never
    /// comes.
    void emit(std::string_view event, std::vector<Json> arguments, Handler onAnswer = {});

    bool isConnected() const { return state_ == State::Connected; }
    /// Whether the server's next word is expected at once: a handshake or an answer is due.
    bool isAwaitingServer() const;

    void poll(Time now = std::chrono::steady_clock::now());
    /// Gives the connection up as if the network had failed.
    void interrupt();
    /// Ends for good, and calls no handler again. A handler may do this.
    void close();

private:
    enum class State { Resting, Connecting, Connected, Closed };

    void attempt();
    void take(const SocketIoPacket& packet);
    void greet(const Json& handshake);
    void deliver(const SocketIoPacket& event);
    void answer(const SocketIoPacket& ack);
    void endWith(std::string_view event, const Json& argument);
    void dropConnection(State next);
    void retryLater();
    void raise(std::string_view event, const Json& argument = {});
    void send(const SocketIoPacket& packet);

    std::string url_;
    SocketIoOptions options_;
    std::unique_ptr<WebSocket> socket_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::map<std::uint64_t, Handler> answers_;
    State state_ = State::Resting;
    Time now_;
    Time deadline_; ///< Of the rest, the attempt, or the server's next ping.
    std::chrono::milliseconds longestSilence_{};
    std::uint64_t nextId_ = 0;
    int attempts_ = 0;
};

} // namespace engine
