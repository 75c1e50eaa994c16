/*
 * Translates between text messages and WebSocket frames held in two byte buffers. Sending appends
 * one whole frame to `outgoing`. Receiving reads frames from `incoming` until one completes a text
 * message, answering pings and joining fragments on the way. A breach of the protocol closes the
 * wire, after which nothing more is read or written. Payloads over the size limit are counted off
 * as they arrive instead of being stored.
 */
#include "engine/net/socket/WebSocketWire.h"

#include "engine/core/Cipher.h"

#include <openssl/sha.h>

#include <climits>

namespace engine {
namespace {

// RFC 6455 fixes this text, which both ends join to the key to compute the same answer.
constexpr std::string_view kProtocolGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

// A frame's first byte.
constexpr std::uint8_t kLastBit = 0x80;
constexpr std::uint8_t kReservedBits = 0x70;
constexpr std::uint8_t kOpcodeBits = 0x0F;
// Its second: a length, or one of two marks that say how many bytes of length follow.
constexpr std::uint8_t kMaskedBit = 0x80;
constexpr std::uint8_t kLengthBits = 0x7F;
constexpr std::uint8_t kShortMark = 126;
constexpr std::uint8_t kLongMark = 127;

/// A length's highest bit must be clear.
constexpr std::uint64_t kLongestFrame = INT64_MAX;
constexpr size_t kFixedHeadSize = 2;
constexpr size_t kMaskSize = 4;

size_t lengthBytesAfter(std::uint8_t mark) {
    return mark == kLongMark    ? sizeof(std::uint64_t)
           : mark == kShortMark ? sizeof(std::uint16_t)
                                : 0;
}

std::uint64_t readBigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes)
        value = value << CHAR_BIT | std::uint8_t(byte);
    return value;
}

// A length of 5 fits in the mark itself. 300 gives the mark 126 and the bytes 0x01 0x2C, and
// 70'000 gives 127 and eight bytes, highest first.
void appendLength(std::string& out, size_t length, std::uint8_t flags) {
    const std::uint8_t mark = length < kShortMark    ? std::uint8_t(length)
                              : length <= UINT16_MAX ? kShortMark
                                                     : kLongMark;
    out += char(flags | mark);
    for (size_t left = lengthBytesAfter(mark); left > 0; --left)
        out += char(std::uint64_t(length) >> (left - 1) * CHAR_BIT);
}

// XOR undoes itself, so this both masks and unmasks. An empty mask leaves the payload as it is.
std::string masked(std::string_view payload, std::string_view mask) {
    std::string bytes(payload);
    for (size_t index = 0; index < bytes.size() && !mask.empty(); ++index)
        bytes[index] = char(bytes[index] ^ mask[index % kMaskSize]);
    return bytes;
}

} // namespace

std::string WebSocketWire::acceptanceOf(std::string_view key) {
    const std::string text = std::string(key).append(kProtocolGuid);
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
    return toBase64(digest);
}

void WebSocketWire::send(std::string_view text) {
    write(Opcode::Text, text);
}

void WebSocketWire::close() {
    // Must come before closed_ is set, since write() does nothing afterwards. That also keeps a
    // second close() from sending another frame.
    write(Opcode::Close, {});
    closed_ = true;
}

void WebSocketWire::write(Opcode opcode, std::string_view payload) {
    // Checked before the new frame is added, so a single frame may take the buffer past the limit,
    // and the next write closes the wire.
    closed_ |= outgoing.size() > kLargestMessage;
    if (closed_)
        return;
    // The protocol wants a fresh mask on each frame from a client, and none from a server.
    const std::string mask = role_ == Role::Client ? secureRandomBytes(kMaskSize) : "";
    outgoing += char(kLastBit | std::uint8_t(opcode));
    appendLength(outgoing, payload.size(), mask.empty() ? 0 : kMaskedBit);
    outgoing += mask + masked(payload, mask);
}

std::optional<std::string> WebSocketWire::receive() {
    auto message = nextMessage();
    // What has been read leaves the front only once it is the larger part, so that a buffer of
    // many small frames is not moved once for each of them.
    if (read_ * 2 >= incoming.size())
        incoming.erase(0, std::exchange(read_, 0));
    return message;
}

std::optional<std::string> WebSocketWire::nextMessage() {
    while (const auto frame = read())
        if (take(*frame))
            return std::exchange(message_, {});
    return std::nullopt;
}

// Consumes nothing until a frame is whole, so a partial one is simply parsed again at the next
// call. A frame that is too long is the exception: its head is enough.
std::optional<WebSocketWire::Frame> WebSocketWire::read() {
    if (!passOver())
        return std::nullopt;
    const std::string_view bytes = std::string_view(incoming).substr(read_);
    if (closed_ || bytes.size() < kFixedHeadSize)
        return std::nullopt;
    const std::uint8_t first = bytes[0], mark = bytes[1] & kLengthBits;
    const bool isMasked = bytes[1] & kMaskedBit;
    const size_t lengthBytes = lengthBytesAfter(mark), maskBytes = isMasked ? kMaskSize : 0;
    const size_t headSize = kFixedHeadSize + lengthBytes + maskBytes;
    if (bytes.size() < headSize)
        return std::nullopt;

    const auto size = lengthBytes ? readBigEndian(bytes.substr(kFixedHeadSize, lengthBytes)) : mark;
    const auto opcode = Opcode(first & kOpcodeBits);
    const bool isTooLong = size > kLargestMessage;
    // Also refused are a control frame over the limit, reserved bits, which no extension was
    // agreed to use, and masking that does not suit the peer's role.
    if (size > kLongestFrame || (isTooLong && opcode > Opcode::Binary) || first & kReservedBits ||
        isMasked != (role_ == Role::Server))
        close();
    if (closed_ || (!isTooLong && bytes.size() < headSize + size))
        return std::nullopt;

    if (isTooLong) {
        read_ += headSize;
        // The payload may not have come yet; later calls of read() count it off before they look
        // for another head.
        skipping_ = size;
        return Frame{opcode, bool(first & kLastBit), {}, true};
    }
    Frame frame{
        opcode, bool(first & kLastBit),
        masked(bytes.substr(headSize, size), bytes.substr(headSize - maskBytes, maskBytes))};
    read_ += headSize + size;
    return frame;
}

bool WebSocketWire::passOver() {
    // With 2'000'000 bytes to skip and 65'536 at hand, 1'934'464 remain for later calls.
    const size_t passed = std::min(skipping_, incoming.size() - read_);
    read_ += passed;
    skipping_ -= passed;
    return skipping_ == 0;
}

bool WebSocketWire::take(const Frame& frame) {
    if (frame.opcode <= Opcode::Binary)
        return gather(frame);
    // Control payloads may have 125 bytes at most. A longer Ping falls through to close(), as do a
    // Close and unknown opcodes.
    if (frame.opcode == Opcode::Ping && frame.payload.size() < kShortMark)
        write(Opcode::Pong, frame.payload);
    else if (frame.opcode != Opcode::Pong)
        close();
    return false;
}

bool WebSocketWire::gather(const Frame& frame) {
    // The first frame names the kind and the following ones must be More. A More with nothing
    // begun, or a new kind in mid-message, breaks the protocol.
    if (gathering_.has_value() != (frame.opcode == Opcode::More))
        close();
    gathering_ = gathering_.value_or(frame.opcode);
    // The limit holds for the sum: two frames of 600'000 bytes are dropped together. The flag
    // lasts until the final frame.
    isDropping_ |= frame.isTooLong || message_.size() + frame.payload.size() > kLargestMessage;
    if (isDropping_)
        message_ = {};
    else
        message_ += frame.payload;
    if (closed_ || !frame.isLast)
        return false;
    const bool isText = std::exchange(gathering_, {}) == Opcode::Text;
    const bool isDropped = std::exchange(isDropping_, false);
    dropped_ += isDropped ? 1 : 0;
    // The text stays in message_ for nextMessage() to take out.
    if (isText && !isDropped)
        return true;
    message_.clear();
    return false;
}

} // namespace engine
