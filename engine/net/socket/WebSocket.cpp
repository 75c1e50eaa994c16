/*
 * Joins a byte stream to a WebSocket wire and carries out the HTTP upgrade between them. The
 * request is queued as the first outgoing bytes, and calls of receive() move bytes and look for
 * the server's reply. Once the reply is accepted, what remains in the buffer belongs to the wire,
 * which turns it into messages.
 */
#include "engine/net/socket/WebSocket.h"

#include "engine/core/Cipher.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr size_t kKeyBytes = 16;
constexpr size_t kLargestHandshake = size_t{16} * 1024;
constexpr std::string_view kEndOfHead = "\r\n\r\n";

std::string upgradeRequest(std::string_view url, std::string_view key,
                           const std::vector<HttpHeader>& headers) {
    const size_t host = url.find("//") + 2, path = url.find('/', host);
    std::string text = fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\nUpgrade: websocket\r\n"
                                   "Connection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                                   "Sec-WebSocket-Key: {}",
                                   url.substr(path), url.substr(host, path - host), key);
    // A token comes from the server, and must not be able to add headers of its own.
    for (const auto& [name, value] : headers)
        if (value.find_first_of("\r\n") == std::string::npos)
            text += fmt::format("\r\n{}: {}", name, value);
    return text.append(kEndOfHead);
}

bool acceptsUpgrade(std::string_view head, std::string_view key) {
    constexpr std::string_view kAccept = "sec-websocket-accept:";
    return head.starts_with("HTTP/1.1 101") &&
           std::ranges::any_of(split(head, '\n'), [&](std::string_view line) {
               // The header's name may come in any case, but the value is base64 and must match
               // exactly. Splitting at '\n' leaves a '\r' for trim to take.
               return toLower(line).starts_with(kAccept) &&
                      trim(line.substr(kAccept.size())) == WebSocketWire::acceptanceOf(key);
           });
}

} // namespace

WebSocket::WebSocket(const std::string& url, const std::vector<HttpHeader>& headers,
                     const std::string& authorities)
    : stream_(url, authorities), key_(toBase64(secureRandomBytes(kKeyBytes))) {
    wire_.outgoing = upgradeRequest(url, key_, headers);
}

WebSocket::~WebSocket() {
    // Before the upgrade the server still expects HTTP, so no closing frame is sent.
    if (!upgraded_)
        return;
    wire_.close();
    exchange();
}

void WebSocket::send(std::string_view text) {
    wire_.send(text);
    exchange();
}

std::optional<std::string> WebSocket::receive() {
    // Messages already buffered are handed out before the stream is touched, so they can be read
    // even after it has ended.
    if (auto waiting = upgraded_ ? wire_.receive() : std::nullopt)
        return waiting;
    exchange();
    if (!upgraded_)
        readHandshake();
    return upgraded_ ? wire_.receive() : std::nullopt;
}

void WebSocket::exchange() {
    // Once ended, the stream is not asked again.
    ended_ = ended_ || !stream_.exchange(wire_.outgoing, wire_.incoming);
}

void WebSocket::readHandshake() {
    const size_t end = wire_.incoming.find(kEndOfHead);
    if (end == std::string::npos) {
        // A reply that passes 16'384 bytes without finishing its head ends the connection, so the
        // buffer cannot grow for ever.
        ended_ |= wire_.incoming.size() > kLargestHandshake;
        return;
    }
    upgraded_ = acceptsUpgrade(std::string_view(wire_.incoming).substr(0, end), key_);
    ended_ |= !upgraded_;
    // The server's first frames may arrive together with the head, so just the head is removed.
    wire_.incoming.erase(0, end + kEndOfHead.size());
}

} // namespace engine
