#pragma once

#include "engine/net/HttpMessage.h"
#include "engine/net/socket/ByteStream.h"
#include "engine/net/socket/WebSocketWire.h"

namespace engine {

/// A WebSocket client for text messages. It works only inside its calls, and never waits.
class WebSocket {
public:
    /// `url` is an http or https address with a path. Throws Error on any other.
    WebSocket(const std::string& url, const std::vector<HttpHeader>& headers,
              const std::string& authorities = {});
    ~WebSocket();

    /// Only after the first message has come, which shows that the handshake is over.
    void send(std::string_view text);
    /// The next message that has come, if any.
    std::optional<std::string> receive();
    /// Whether the connection is gone. Messages that came before that can still be received.
    bool hasEnded() const { return ended_ || wire_.isClosed(); }

private:
    void exchange();
    void readHandshake();

    ByteStream stream_;
    WebSocketWire wire_{WebSocketWire::Role::Client};
    std::string key_;
    bool upgraded_ = false;
    bool ended_ = false;
};

} // namespace engine
