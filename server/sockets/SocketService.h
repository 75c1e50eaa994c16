#pragma once

#include "server/core/Json.h"

#include <functional>
#include <memory>

namespace server {

class Router;

/// A connected Socket.IO client. A service may keep a pointer to it from onConnect until
/// onDisconnect.
class Peer {
public:
    /// Queues the event; it never waits for the client.
    virtual void emit(std::string_view event, const Json& argument) = 0;
    /// Sends the client off, so that it does not reconnect. onDisconnect follows later.
    virtual void dismiss() = 0;

protected:
    ~Peer() = default;
};

struct SocketEvent {
    using Reply = std::function<void(const Json&)>;

    std::string name;
    Json data; ///< The first argument.
    /// Acknowledges the event, if the client asked for that. Only the first call counts.
    Reply reply;
};

/// What answers the Socket.IO clients of one path. Its calls come one at a time, outside any
/// transaction.
class SocketService {
public:
    virtual ~SocketService() = default;

    /// Takes the handshake's "Authorization" header. Throws Refusal to turn the client away.
    virtual void onConnect(Peer& peer, const std::string& authorization) = 0;
    /// What it throws is acknowledged as {"status": 0, "message": ...}.
    virtual void onEvent(Peer& peer, const SocketEvent& event) = 0;
    virtual void onDisconnect(Peer& peer) = 0;
    /// Comes before each event, and many times a second while any client is connected.
    virtual void onTick() {}
};

/// Speaks Socket.IO over WebSocket at `path`, such as "/socket.io/".
void serveSockets(Router& router, const std::string& path, std::shared_ptr<SocketService> service);

} // namespace server
