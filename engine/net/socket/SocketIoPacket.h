#pragma once

#include "engine/core/Json.h"

#include <optional>

namespace engine {

/// A message of Socket.IO (protocol 5) or of Engine.IO (protocol 4) beneath it, on the root
/// namespace. Binary attachments are not spoken.
struct SocketIoPacket {
    enum class Type { Open, Close, Ping, Pong, Connect, Disconnect, Event, Ack, ConnectError };

    /// Nothing for a text that is malformed, or of a kind or namespace not spoken here.
    static std::optional<SocketIoPacket> parse(std::string_view text);
    /// The kind alone, which costs nothing however long the text.
    static std::optional<Type> typeOf(std::string_view text);
    std::string text() const;

    Type type = Type::Open;
    /// For an Event its name and arguments, and for an Ack its arguments, as an array.
    Json data;
    /// On an Event that asks for an Ack, and on that Ack. A longer one is unreadable.
    std::optional<std::uint64_t> id;
};

} // namespace engine
