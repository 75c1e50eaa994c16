#pragma once

#include "tests/support/LoopbackListener.h"

#include <mutex>
#include <string>
#include <vector>

/// A bare HTTP peer on loopback: it keeps the raw bytes of each request, and sends back whatever
/// bytes the test chooses. It serves one connection at a time, on a thread of its own.
class SocketPeer {
public:
    /// From a request's bytes to the reply's. An empty reply hangs up.
    using Answer = std::function<std::string(const std::string&)>;

    /// A reply that keeps the connection open, in silence, until the client gives up.
    static inline const std::string kSilence = "(silence)";

    explicit SocketPeer(Answer answer);

    static std::string reply(int status, std::string_view body, std::string_view headers = {});

    std::string url(std::string_view path = {}) const;
    std::vector<std::string> requests() const;

private:
    void serve(int connection);

    Answer answer_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    LoopbackListener listener_;
};
