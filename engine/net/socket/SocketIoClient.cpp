/*
 * Runs a Socket.IO conversation as a state machine that advances inside poll(). From Resting, a
 * poll at or past the deadline makes a socket and enters Connecting; the server's Open is answered
 * with a Connect, and its own Connect in return makes the state Connected. A lost connection goes
 * back to Resting with a later deadline until the attempts run out, while a refusal or a
 * Disconnect from the server leads to Closed, from which poll() starts nothing. Handlers may call
 * back into the client, so the state is changed before they run.
 */
#include "engine/net/socket/SocketIoClient.h"

#include "engine/core/Error.h"
#include "engine/net/Url.h"
#include "engine/net/socket/WebSocket.h"

namespace engine {
namespace {

using Type = SocketIoPacket::Type;

constexpr std::int64_t kLongestHeartbeatMs = 600'000;
// Keeps the shift in retryLater() within an int, however many attempts the options allow.
constexpr int kMostDoublings = 16;

// A span of -5 becomes 0 and one of 900'000 becomes 600'000, which bounds how long a silent server
// is waited for.
std::chrono::milliseconds heartbeatSpan(const Json& value) {
    return std::chrono::milliseconds(
        std::clamp<std::int64_t>(value.asLong(), 0, kLongestHeartbeatMs));
}

/// The scheme, host and port.
std::string_view originOf(std::string_view address) {
    if (!isWebUrl(address))
        throw Error("the socket's address is not an http or https one");
    return address.substr(0, address.find_first_of("/?#", address.find("//") + 2));
}

} // namespace

// url_ is declared before options_, so the path is read before `options` is moved from.
SocketIoClient::SocketIoClient(std::string_view address, SocketIoOptions options)
    : url_(fmt::format("{}{}?EIO=4&transport=websocket", originOf(address), options.path)),
      options_(std::move(options)) {}

SocketIoClient::~SocketIoClient() {
    close();
}

void SocketIoClient::on(std::string_view event, Handler handler) {
    handlers_[std::string(event)] = std::move(handler);
}

void SocketIoClient::off(std::string_view event) {
    handlers_.erase(std::string(event));
}

void SocketIoClient::emit(std::string_view event, std::vector<Json> arguments, Handler onAnswer) {
    if (!isConnected())
        return;
    // The name leads the array: a first emit of "move" with 3 and an answer wanted goes out as
    // 420["move",3], where 42 is the kind and 0 the id.
    arguments.insert(arguments.begin(), event);
    SocketIoPacket packet{Type::Event, Json::array(std::move(arguments))};
    if (onAnswer)
        answers_[packet.id.emplace(nextId_++)] = std::move(onAnswer);
    send(packet);
}

bool SocketIoClient::isAwaitingServer() const {
    return state_ == State::Connecting || !answers_.empty();
}

void SocketIoClient::poll(Time now) {
    now_ = now;
    if (state_ == State::Resting && now_ >= deadline_)
        attempt();
    // Measured on the real clock, since `now` stands still during the call.
    const auto stop = std::chrono::steady_clock::now() + options_.pollBudget;
    while (socket_ && std::chrono::steady_clock::now() < stop) {
        if (const auto message = socket_->receive()) {
            if (const auto packet = SocketIoPacket::parse(*message))
                take(*packet);
        } else {
            // Judged once no message is waiting, so a ping still in the backlog can move the
            // deadline first.
            if (socket_->hasEnded() || now_ >= deadline_)
                interrupt();
            return;
        }
    }
}

void SocketIoClient::attempt() {
    const auto headers = options_.headers ? options_.headers() : std::vector<HttpHeader>();
    socket_ = std::make_unique<WebSocket>(url_, headers, options_.authorities);
    state_ = State::Connecting;
    deadline_ = now_ + options_.connectTimeout;
}

void SocketIoClient::take(const SocketIoPacket& packet) {
    switch (packet.type) {
    case Type::Open:
        return greet(packet.data);
    case Type::Ping:
        // A ping during the handshake must not extend the time allowed for connecting.
        deadline_ = isConnected() ? now_ + longestSilence_ : deadline_;
        return send({Type::Pong});
    case Type::Connect:
        attempts_ = 0;
        deadline_ = now_ + longestSilence_;
        if (std::exchange(state_, State::Connected) != State::Connected)
            raise("connect");
        return;
    case Type::Event:
        return deliver(packet);
    case Type::Ack:
        return answer(packet);
    case Type::Close:
        return interrupt();
    case Type::Disconnect:
        return endWith("disconnect", {});
    case Type::ConnectError:
        return endWith("error", packet.data);
    case Type::Pong:
        return;
    }
}

// Intervals of 25'000 and 20'000 ms allow 45 seconds of silence, counted from the server's Connect
// and then from its latest ping.
void SocketIoClient::greet(const Json& handshake) {
    longestSilence_ =
        heartbeatSpan(handshake["pingInterval"]) + heartbeatSpan(handshake["pingTimeout"]);
    send({Type::Connect});
}

void SocketIoClient::deliver(const SocketIoPacket& event) {
    if (isConnected())
        raise(event.data[0].asText(), event.data[1]);
}

void SocketIoClient::answer(const SocketIoPacket& ack) {
    if (!ack.id)
        return;
    // Taken out of the map before the call, so the handler can emit or close without destroying
    // itself while it runs.
    if (const auto waiting = answers_.extract(*ack.id))
        guarded("a socket's answer", [&] { waiting.mapped()(ack.data[0]); });
}

void SocketIoClient::interrupt() {
    if (!socket_)
        return;
    const bool wasConnected = isConnected();
    dropConnection(State::Resting);
    raise(wasConnected ? "disconnect" : "error");
    // The handler may have closed the client, and then nothing is retried.
    if (state_ == State::Resting)
        retryLater();
}

void SocketIoClient::retryLater() {
    if (attempts_ >= options_.mostAttempts)
        return endWith("reconnect_failed", {});
    // With the default options the waits are 1, 2 and 4 seconds, then 5, as 8 is cut to the
    // longest.
    const auto delay = options_.firstDelay * (1 << std::min(attempts_++, kMostDoublings));
    deadline_ = now_ + std::min(delay, options_.longestDelay);
    raise("reconnecting", attempts_);
}

void SocketIoClient::close() {
    if (isConnected())
        send({Type::Disconnect});
    dropConnection(State::Closed);
}

void SocketIoClient::endWith(std::string_view event, const Json& argument) {
    dropConnection(State::Closed);
    raise(event, argument);
}

void SocketIoClient::dropConnection(State next) {
    socket_.reset();
    answers_.clear();
    state_ = next;
}

void SocketIoClient::raise(std::string_view event, const Json& argument) {
    const auto found = handlers_.find(event);
    if (found == handlers_.end())
        return;
    const Handler handler = found->second; // It may replace itself.
    guarded("a socket's event", [&] { handler(argument); });
}

// Needs a socket: the callers are either Connected or answering a packet inside poll().
void SocketIoClient::send(const SocketIoPacket& packet) {
    socket_->send(packet.text());
}

} // namespace engine
