/*
 * Runs one client's connection as a loop: read bytes, tick the service, deliver complete messages,
 * then answer, check the heartbeat and flush. Decoding uses reader_ and needs no lock, while wire_
 * and the service are used under the shared mutex, because another session's thread may emit to
 * this client. Exceptions from the service end in failureOf, so a failing call costs an error
 * answer or a log line and not the loop. A connection starts unadmitted, and the service learns of
 * its end only if it was admitted.
 */
#include "server/sockets/SocketSession.h"

#include "engine/core/Log.h"
#include "server/core/JsonReading.h"
#include "server/core/Refusal.h"
#include "server/players/Accounts.h"

#include <poll.h>
#include <sys/socket.h>

namespace server {
namespace {

using Type = engine::SocketIoPacket::Type;
using std::chrono::milliseconds;

// The longest wait for input, so a silent client's session still ticks the service about 50 times
// a second.
constexpr int kTickMs = 20;
/// In real time, whatever the server's clock does.
constexpr milliseconds kPingInterval(5'000);
constexpr milliseconds kPingTimeout(20'000);
constexpr size_t kSessionIdBytes = 10;
constexpr size_t kChunkSize = size_t{16} * 1024;

// The server and the engine have separate JSON types, and text is the bridge between them.
engine::Json toWire(const Json& value) {
    return engine::Json::parse(toText(value));
}

/// Until a client is admitted nothing else it sends is read, however large.
bool mattersBeforeAdmission(Type type) {
    return type == Type::Connect || type == Type::Close || type == Type::Disconnect;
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
    // The details go to the log alone; the client gets a general sentence.
    engine::Log::error("The server failed on a socket: {}", error.what());
    return "Internal server error";
}

} // namespace

SocketSession::SocketSession(int socket, std::string authorization, SocketService& service,
                             std::mutex& turn)
    : socket_(socket), authorization_(std::move(authorization)), service_(service), turn_(turn) {}

void SocketSession::run() {
    // Sent without the turn: the service does not know this peer before onConnect, so no other
    // thread writes to wire_ yet.
    send({Type::Open, toWire({{"sid", randomHex(kSessionIdBytes)},
                              {"upgrades", Json::array()},
                              {"pingInterval", kPingInterval.count()},
                              {"pingTimeout", kPingTimeout.count()},
                              {"maxPayload", engine::WebSocketWire::kLargestMessage}})});
    for (pollfd readable{socket_, POLLIN}; serveOnce();)
        ::poll(&readable, 1, kTickMs);
    // Another session may be emitting to this peer right now. Holding the turn lets that finish
    // before the service forgets the pointer.
    const std::scoped_lock lock(turn_);
    if (admitted_)
        failureOf([&] { service_.onDisconnect(*this); });
}

bool SocketSession::serveOnce() {
    // Looked at only on return, so messages that came in just before the client left are still
    // delivered.
    const bool isPresent = read();
    {
        const std::scoped_lock lock(turn_);
        failureOf([&] { service_.onTick(); });
    }
    // Each message is read before the turn is taken, and freed after it is given back.
    while (const auto message = reader_.receive())
        if (auto incoming = unpack(*message)) {
            const std::scoped_lock lock(turn_);
            take(*incoming);
        }
    if (!admitted_ && reader_.droppedCount() > 0)
        reader_.close();
    const std::scoped_lock lock(turn_);
    answerReader();
    keepHeartbeat();
    flush();
    return isPresent && !wire_.isClosed();
}

std::optional<SocketSession::Incoming> SocketSession::unpack(std::string_view message) const {
    const auto type = Packet::typeOf(message);
    // Tells the type before parsing the whole, so an unadmitted client cannot cause the work of
    // parsing a large event.
    if (!type || (!admitted_ && !mattersBeforeAdmission(*type)))
        return std::nullopt;
    const auto packet = Packet::parse(message);
    if (!packet)
        return std::nullopt;
    Incoming incoming{packet->type, packet->id, {}};
    // Parsed and converted here, outside the turn, so a large argument does not hold up other
    // sessions.
    if (packet->type == Type::Event)
        incoming.event = {packet->data[0].asText(), toServerJson(packet->data[1]), {}};
    return incoming;
}

void SocketSession::answerReader() {
    if (reader_.isClosed())
        wire_.close();
    else if (!wire_.isClosed())
        wire_.outgoing += reader_.outgoing;
    // Cleared in every case: once wire_ is closed, leftover pongs are dropped and not sent late.
    reader_.outgoing.clear();
}

void SocketSession::take(Incoming& incoming) {
    // The connection may have ended since the message came: by an earlier message, or by the
    // service while this one was read outside the turn.
    if (wire_.isClosed())
        return;
    // An event before admission or a second Connect fits no branch and is ignored.
    if (incoming.type == Type::Connect && !admitted_) {
        admit();
    } else if (incoming.type == Type::Event && admitted_) {
        deliver(incoming);
    } else if (incoming.type == Type::Pong && admitted_) {
        lastPong_ = std::chrono::steady_clock::now();
        pinged_ = false;
    } else if (incoming.type == Type::Close || incoming.type == Type::Disconnect) {
        wire_.close();
    }
}

void SocketSession::admit() {
    // A refusal leaves admitted_ false, so the loop ends without an onDisconnect that would have
    // no matching onConnect.
    if (const auto failure = failureOf([&] { service_.onConnect(*this, authorization_); })) {
        send({Type::ConnectError, toWire({{"message", *failure}})});
        return wire_.close();
    }
    admitted_ = true;
    send({Type::Connect, toWire({{"sid", randomHex(kSessionIdBytes)}})});
}

void SocketSession::deliver(Incoming& incoming) {
    // The id is empty when the client wants no answer, and the exchange empties it after the
    // first. If a service replies and then throws, the failure below is therefore not sent as a
    // second answer. The reply refers to this session and must not outlive it.
    incoming.event.reply = [this, unanswered = incoming.id](const Json& answer) mutable {
        if (unanswered)
            send({Type::Ack, engine::Json::array({toWire(answer)}), std::exchange(unanswered, {})});
    };
    const auto failure = failureOf([&] { service_.onEvent(*this, incoming.event); });
    if (failure)
        incoming.event.reply({{"status", 0}, {"message", *failure}});
}

void SocketSession::keepHeartbeat() {
    // Only a Pong resets this, not other traffic. After more than 5 s one ping goes out, and
    // pinged_ stops the next ticks from repeating it; after more than 25 s without a Pong the
    // connection is closed.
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
    // The packet has to be queued before the wire closes. The loop then sees the closed wire,
    // ends, and reports the disconnect.
    send({Type::Disconnect});
    wire_.close();
}

void SocketSession::send(const Packet& packet) {
    wire_.send(packet.text());
    // Tried at once, so an event from another session's thread need not wait until this one wakes
    // from its poll.
    flush();
}

void SocketSession::flush() {
    std::string& bytes = wire_.outgoing;
    if (bytes.empty())
        return;
    // Runs under the shared turn, so it must not block on a slow client. MSG_NOSIGNAL makes a
    // vanished client an error and not a SIGPIPE, which would end the process.
    const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // A failed send counts as 0 bytes, and what is left waits for a later flush: 4000 sent of
    // 10000 leave 6000.
    bytes.erase(0, size_t(std::max<ssize_t>(sent, 0)));
}

bool SocketSession::read() {
    char chunk[kChunkSize];
    const ssize_t size = ::recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT);
    if (size > 0)
        reader_.incoming.append(chunk, size_t(size));
    // Zero means that the client closed its side. EAGAIN merely means that nothing has come yet,
    // and EINTR that a signal cut in.
    return size > 0 || (size < 0 && (errno == EAGAIN || errno == EINTR));
}

} // namespace server
