#pragma once

#include "engine/net/socket/SocketIoPacket.h"
#include "engine/net/socket/WebSocketWire.h"
#include "server/sockets/SocketService.h"

#include <chrono>
#include <mutex>

namespace server {

/// One client's Socket.IO connection, served on the thread that accepted it. All sessions of a
/// service work under one mutex, `turn`; none waits for its client or reads a message while
/// holding it.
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

    /// A packet read outside the turn, with an event's argument ready for the service.
    struct Incoming {
        Packet packet;
        Json argument;
    };

    bool serveOnce();
    /// The whole messages that have come, taken from the wire under the turn.
    std::vector<std::string> receive();
    /// Reads a message outside the turn. Until the client is admitted, only what admits it or
    /// ends the connection is read at all.
    std::optional<Incoming> unpack(std::string_view message) const;
    void take(const Incoming& incoming);
    void admit();
    void deliver(const Incoming& event);
    void keepHeartbeat();
    void send(const Packet& packet);
    void flush();
    /// Returns false when the client has gone.
    bool read();

    const int socket_;
    const std::string authorization_;
    SocketService& service_;
    std::mutex& turn_;
    engine::WebSocketWire wire_{engine::WebSocketWire::Role::Server};
    Time lastPong_ = std::chrono::steady_clock::now();
    bool pinged_ = false;
    bool admitted_ = false;
};

} // namespace server
