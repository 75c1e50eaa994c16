#pragma once

#include "engine/net/HttpMessage.h"

#include <chrono>
#include <memory>
#include <vector>

namespace engine {

class HttpTransfer;

struct HttpTimeouts {
    std::chrono::milliseconds connection = std::chrono::seconds(10);
    std::chrono::milliseconds silence = std::chrono::seconds(15);
};

/// Runs any number of requests on the calling thread, a little at each poll(). It speaks http and
/// https only, redirects included, verifies certificates, and never sends a request twice.
class HttpClient {
public:
    using Budget = std::chrono::microseconds;
    static constexpr Budget kNoLimit = Budget::max();

    explicit HttpClient(HttpTimeouts timeouts = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Dropping the transfer cancels it; it must not outlive the client. A request that cannot be
    /// sent gives a transfer that has already failed.
    std::unique_ptr<HttpTransfer> start(HttpRequest request);

    /// Moves every transfer on, without blocking. Once `budget` has gone by, each transfer stops
    /// after what it has taken in and waits for the next poll, so that a long reply is read over
    /// several; at least a buffer each time.
    void poll(Budget budget = kNoLimit);
    /// Blocks until that transfer is done.
    void finish(const HttpTransfer& transfer);
    /// Sends one request and blocks until its reply.
    HttpResponse fetch(HttpRequest request);

    /// How the transfers share a poll's time.
    struct Pacing {
        std::chrono::steady_clock::time_point until;
        int poll = 0; ///< Counts the polls.
        std::vector<HttpTransfer*> paused;
    };

private:
    void* multi_;
    HttpTimeouts timeouts_;
    Pacing pacing_;
};

} // namespace engine
