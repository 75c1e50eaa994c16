#pragma once

#include "engine/net/socket/SocketIoPacket.h"
#include "engine/net/socket/WebSocketWire.h"
#include "server/sockets/SocketService.h"

#include <chrono>
#include <mutex>

namespace server {

/// One client's Socket.IO connection, served on the thread that accepted it. All sessions of a
/// service work under one mutex, `turn`. Outside it a session waits for its client, reads, unmasks
/// and parses what came, and frees it; inside it only the service's calls and small replies run.
class SocketSession final : public Peer {
public:
    SocketSession(int socket, std::string authorization, SocketService& service, std::mutex& turn);

    /// Returns when the connection is over and the service knows it.
    void run();

    void emit(std::string_view event, const Json& argument) override;
    void dismiss() override;

private:
    using Packet = engine::SocketIoPacket;
    using Time = std::chrono::steady_clock::time_point;

    /// A packet read outside the turn, with an event ready for the service.
    struct Incoming {
        Packet::Type type{};
        decltype(Packet::id) id;
        SocketEvent event;
    };

    /// Until the client is admitted, only what admits it or ends the connection is parsed at all,
    /// and a message too long to keep ends it.
    bool serveOnce();
    std::optional<Incoming> unpack(std::string_view message) const;
    /// Hands over what the reading half has to say (pongs and goodbyes) to the writing half.
    void answerReader();
    void take(Incoming& incoming);
    void admit();
    void deliver(Incoming& incoming);
    void keepHeartbeat();
    void send(const Packet& packet);
    void flush();
    /// Returns false when the client has gone.
    bool read();

    const int socket_;
    const std::string authorization_;
    SocketService& service_;
    std::mutex& turn_;
    /// Only this thread touches what comes in, so reading needs no turn. What goes out is written
    /// by every session's service calls, under the turn.
    engine::WebSocketWire reader_{engine::WebSocketWire::Role::Server};
    engine::WebSocketWire wire_{engine::WebSocketWire::Role::Server};
    Time lastPong_ = std::chrono::steady_clock::now();
    bool pinged_ = false;
    bool admitted_ = false;
};

} // namespace server
