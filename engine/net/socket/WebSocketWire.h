#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// One end of a WebSocket after its handshake (RFC 6455): it turns text messages into bytes and
/// back, and answers pings. Its owner moves the bytes.
class WebSocketWire {
public:
    enum class Role { Client, Server };

    /// A longer message is passed over as it comes, and dropped; more than this left unsent ends
    /// the connection.
    static constexpr size_t kLargestMessage = 1'000'000;

    explicit WebSocketWire(Role role) : role_(role) {}

    /// What a server must answer to a client's "Sec-WebSocket-Key".
    static std::string acceptanceOf(std::string_view key);

    void send(std::string_view text);
    /// The next whole text message in `incoming`. Binary messages are skipped.
    std::optional<std::string> receive();
    /// Says goodbye; nothing is sent or received after it.
    void close();
    /// Whether either end has closed, or the peer has broken the protocol.
    bool isClosed() const { return closed_; }
    /// How many messages have been too long to keep.
    size_t droppedCount() const { return dropped_; }

    /// Bytes that have come, which the owner appends to. Their front may hold some already read.
    std::string incoming;
    std::string outgoing;

private:
    enum class Opcode : std::uint8_t { More, Text, Binary, Close = 8, Ping, Pong };
    struct Frame {
        Opcode opcode;
        bool isLast;
        std::string payload;
        bool isTooLong = false; ///< Its payload is passed over, and not kept.
    };

    void write(Opcode opcode, std::string_view payload);
    std::optional<std::string> nextMessage();
    std::optional<Frame> read();
    /// Returns whether all of a frame that is too long has gone by.
    bool passOver();
    /// Returns whether the frame completes a text message.
    bool take(const Frame& frame);
    bool gather(const Frame& frame);

    Role role_;
    std::optional<Opcode> gathering_; ///< The kind of the message whose frames are coming.
    std::string message_;
    bool isDropping_ = false; ///< The message whose frames are coming is too long.
    size_t dropped_ = 0;
    size_t read_ = 0;     ///< Of `incoming`.
    size_t skipping_ = 0; ///< Bytes of a frame that is too long, still to come.
    bool closed_ = false;
};

} // namespace engine
