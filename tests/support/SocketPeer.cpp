/*
 * Serves one HTTP request for each connection: it reads until the request is whole, records it,
 * and sends the bytes that the test's `answer_` returns.
 */
#include "tests/support/SocketPeer.h"

#include <fmt/format.h>
#include <sys/socket.h>

namespace {

/// Returns false once the client has gone.
bool receiveMore(int connection, std::string& bytes) {
    char buffer[4096];
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    // A failed recv gives -1, which must not become a huge length.
    bytes.append(buffer, size_t(std::max<ssize_t>(count, 0)));
    return count > 0;
}

bool isWhole(const std::string& request) {
    constexpr std::string_view kBlankLine = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length: ";
    const size_t headEnd = request.find(kBlankLine);
    const size_t length = request.find(kLength);
    // Counts the header only if it stands in the head, not in the body. With the blank line at 50
    // and a length of 10, the request is whole at 64 bytes.
    const size_t bodySize =
        length < headEnd ? std::strtoul(&request[length + kLength.size()], nullptr, 10) : 0;
    return headEnd != std::string::npos && request.size() >= headEnd + kBlankLine.size() + bodySize;
}

} // namespace

// `listener_` is the last member, so its thread starts when the others are ready and is joined
// before they go.
SocketPeer::SocketPeer(Answer answer)
    : answer_(std::move(answer)), listener_([this](int connection) { serve(connection); }) {}

// Each line in `headers` must bring its own line end, as Content-Length follows directly.
std::string SocketPeer::reply(int status, std::string_view body, std::string_view headers) {
    return fmt::format("HTTP/1.1 {} Reply\r\n{}Content-Length: {}\r\n\r\n{}", status, headers,
                       body.size(), body);
}

std::string SocketPeer::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", listener_.port(), path);
}

std::vector<std::string> SocketPeer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void SocketPeer::serve(int connection) {
    std::string request;
    while (!isWhole(request))
        if (!receiveMore(connection, request))
            return;
    {
        // Recorded before the reply, so a client that has its answer finds its request in
        // requests(). The lock is dropped before `answer_` runs, which may therefore call
        // requests() itself.
        const std::scoped_lock lock(mutex_);
        requests_.push_back(request);
    }
    const std::string bytes = answer_(request);
    if (bytes != kSilence)
        send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    while (bytes == kSilence && receiveMore(connection, request)) {
    }
}
