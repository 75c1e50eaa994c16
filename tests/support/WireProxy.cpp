/*
 * Stands between a WebSocket client and its server, and adds messages that the server never sent.
 * Bytes from the client go straight on, while those from the server are held back until they end a
 * frame, so that an added message falls between two frames. Tests queue texts through a list under
 * a mutex, and the serving loop empties it on each turn once the HTTP head has passed.
 */
#include "tests/support/WireProxy.h"

#include "engine/core/Error.h"
#include "engine/net/socket/WebSocketWire.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The longest that the loop sleeps while both ends are silent, and so about how long a queued text
// waits.
constexpr int kNapMs = 5;

int connectTo(int port) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (server < 0)
        throw engine::Error("the proxy has no socket for its server");
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(std::uint16_t(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw engine::Error("the proxy cannot reach its server");
    return server;
}

bool sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a vanished peer
        // an error here instead of a SIGPIPE that would end the process.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(size_t(sent));
    }
    return true;
}

/// Moves what has come onto `bytes`; false once the peer has gone.
bool receiveInto(int socket, std::string& bytes) {
    char chunk[64 * 1024];
    const ssize_t size = recv(socket, chunk, sizeof chunk, 0);
    // recv gives -1 on an error, which must not become a huge unsigned size.
    bytes.append(chunk, size_t(std::max<ssize_t>(size, 0)));
    return size > 0;
}

/// The size of the whole unmasked frame at the front, or 0 until it has all come.
size_t wholeFrameAt(std::string_view bytes) {
    if (bytes.size() < 2)
        return 0;
    // The low seven bits are the length itself up to 125; 126 and 127 say that 2 or 8 bytes of
    // length follow, highest byte first. For example 81 7e 01 00 gives 1 << 8 | 0 = 256, and a
    // whole frame of 2 + 2 + 256 = 260 bytes.
    const size_t mark = std::uint8_t(bytes[1]) & 0x7f;
    const size_t lengthBytes = mark == 127 ? 8 : mark == 126 ? 2 : 0;
    if (bytes.size() < 2 + lengthBytes)
        return 0;
    size_t length = lengthBytes ? 0 : mark;
    for (size_t index = 0; index < lengthBytes; ++index)
        length = length << 8 | std::uint8_t(bytes[2 + index]);
    return bytes.size() >= 2 + lengthBytes + length ? 2 + lengthBytes + length : 0;
}

} // namespace

// `listener_` is the last field declared, so the callback cannot run before the mutex and the list
// that it uses exist.
WireProxy::WireProxy(int serverPort)
    : serverPort_(serverPort), listener_([this](int client) { serve(client); }) {}

std::string WireProxy::address() const {
    return fmt::format("http://127.0.0.1:{}", listener_.port());
}

void WireProxy::slipIn(std::string text) {
    const std::scoped_lock lock(mutex_);
    slipped_.push_back(std::move(text));
}

void WireProxy::serve(int client) {
    const int server = connectTo(serverPort_);
    std::string fromClient, fromServer;
    bool isUpgraded = false;
    for (bool isOpen = true; isOpen;) {
        pollfd ends[] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        poll(ends, 2, kNapMs);
        // A hang-up or an error also sets revents, and receiveInto then reports the end.
        if (ends[0].revents)
            isOpen = receiveInto(client, fromClient) && sendAll(server, fromClient);
        fromClient.clear();
        if (isOpen && ends[1].revents)
            isOpen = receiveInto(server, fromServer);
        // Runs on every turn, even without new bytes, since a text may have been queued meanwhile.
        // It also passes on what the server sent just before closing.
        relayToClient(client, fromServer, isUpgraded);
    }
    close(server);
}

void WireProxy::relayToClient(int client, std::string& fromServer, bool& isUpgraded) {
    if (!isUpgraded) {
        const size_t end = fromServer.find("\r\n\r\n");
        if (end == std::string::npos)
            return;
        // The blank line ends the HTTP head. Bytes after it stay in `fromServer`, as they are
        // already frames.
        isUpgraded = sendAll(client, std::string_view(fromServer).substr(0, end + 4));
        fromServer.erase(0, end + 4);
    }
    size_t whole = 0;
    while (const size_t size = wholeFrameAt(std::string_view(fromServer).substr(whole)))
        whole += size;
    sendAll(client, std::string_view(fromServer).substr(0, whole));
    // An unfinished frame stays at the front until the rest of it comes.
    fromServer.erase(0, whole);
    std::vector<std::string> slipped;
    {
        const std::scoped_lock lock(mutex_);
        // Swapped out under the lock, so that slipIn need not wait while the texts are sent.
        slipped.swap(slipped_);
    }
    for (const std::string& text : slipped) {
        engine::WebSocketWire wire(engine::WebSocketWire::Role::Server);
        wire.send(text);
        sendAll(client, wire.outgoing);
    }
}
