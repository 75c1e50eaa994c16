#include "server/sockets/SocketSession.h"

#include "engine/core/Log.h"
#include "server/core/Refusal.h"
#include "server/players/Accounts.h"

#include <poll.h>
#include <sys/socket.h>

namespace server {
namespace {

using Type = engine::SocketIoPacket::Type;
using std::chrono::milliseconds;

constexpr int kTickMs = 20;
/// In real time, whatever the server's clock does.
constexpr milliseconds kPingInterval(5'000);
constexpr milliseconds kPingTimeout(20'000);
constexpr size_t kSessionIdBytes = 10;
constexpr size_t kChunkSize = size_t{16} * 1024;

engine::Json toWire(const Json& value) {
    return engine::Json::parse(toText(value));
}

/// Runs a call of the service. Returns what to tell the client if it failed.
std::optional<std::string> failureOf(const std::function<void()>& call) try {
    call();
    return std::nullopt;
} catch (const Refusal& refusal) {
    return refusal.what();
} catch (const Json::exception&) {
    return "The request could not be read.";
} catch (const std::exception& error) {
    engine::Log::error("The server failed on a socket: {}", error.what());
    return "Internal server error";
}

} // namespace

SocketSession::SocketSession(int socket, std::string authorization, SocketService& service,
                             std::mutex& turn)
    : socket_(socket), authorization_(std::move(authorization)), service_(service), turn_(turn) {}

void SocketSession::run() {
    send({Type::Open, toWire({{"sid", randomHex(kSessionIdBytes)},
                              {"upgrades", Json::array()},
                              {"pingInterval", kPingInterval.count()},
                              {"pingTimeout", kPingTimeout.count()},
                              {"maxPayload", engine::WebSocketWire::kLargestMessage}})});
    for (pollfd readable{socket_, POLLIN}; serveOnce();)
        ::poll(&readable, 1, kTickMs);
    const std::scoped_lock lock(turn_);
    if (admitted_)
        failureOf([&] { service_.onDisconnect(*this); });
}

bool SocketSession::serveOnce() {
    const std::scoped_lock lock(turn_);
    const bool isPresent = read();
    failureOf([&] { service_.onTick(); });
    while (const auto message = wire_.receive())
        if (const auto packet = Packet::parse(*message))
            take(*packet);
    keepHeartbeat();
    flush();
    return isPresent && !wire_.isClosed();
}

void SocketSession::take(const Packet& packet) {
    if (packet.type == Type::Connect && !admitted_) {
        admit();
    } else if (packet.type == Type::Event && admitted_) {
        deliver(packet);
    } else if (packet.type == Type::Pong && admitted_) {
        lastPong_ = std::chrono::steady_clock::now();
        pinged_ = false;
    } else if (packet.type == Type::Close || packet.type == Type::Disconnect) {
        wire_.close();
    }
}

void SocketSession::admit() {
    if (const auto failure = failureOf([&] { service_.onConnect(*this, authorization_); })) {
        send({Type::ConnectError, toWire({{"message", *failure}})});
        return wire_.close();
    }
    admitted_ = true;
    send({Type::Connect, toWire({{"sid", randomHex(kSessionIdBytes)}})});
}

void SocketSession::deliver(const Packet& packet) {
    auto unanswered = packet.id;
    const auto reply = [&](const Json& answer) {
        if (unanswered)
            send({Type::Ack, engine::Json::array({toWire(answer)}), std::exchange(unanswered, {})});
    };
    const auto failure = failureOf([&] {
        service_.onEvent(*this,
                         {packet.data[0].asText(), Json::parse(packet.data[1].dump()), reply});
    });
    if (failure)
        reply({{"status", 0}, {"message", *failure}});
}

void SocketSession::keepHeartbeat() {
    const auto silence = std::chrono::steady_clock::now() - lastPong_;
    if (silence > kPingInterval + kPingTimeout)
        wire_.close();
    else if (silence > kPingInterval && !std::exchange(pinged_, true))
        send({Type::Ping});
}

void SocketSession::emit(std::string_view event, const Json& argument) {
    send({Type::Event, engine::Json::array({event, toWire(argument)})});
}

void SocketSession::dismiss() {
    send({Type::Disconnect});
    wire_.close();
}

void SocketSession::send(const Packet& packet) {
    wire_.send(packet.text());
    flush();
}

void SocketSession::flush() {
    std::string& bytes = wire_.outgoing;
    if (bytes.empty())
        return;
    const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    bytes.erase(0, size_t(std::max<ssize_t>(sent, 0)));
}

bool SocketSession::read() {
    char chunk[kChunkSize];
    // NOLINTNEXTLINE(clang-analyzer-unix.BlockInCriticalSection): MSG_DONTWAIT does not wait.
    const ssize_t size = ::recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT);
    if (size > 0)
        wire_.incoming.append(chunk, size_t(size));
    return size > 0 || (size < 0 && (errno == EAGAIN || errno == EINTR));
}

} // namespace server
