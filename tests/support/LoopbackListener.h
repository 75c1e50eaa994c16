#pragma once

#include <functional>
#include <mutex>
#include <thread>

/// Listens on a free port of loopback, and hands each connection in turn to `serve`, on a thread
/// of its own. The connection is closed when `serve` returns, and shut down under it when the
/// listener ends.
class LoopbackListener {
public:
    explicit LoopbackListener(std::function<void(int connection)> serve);
    ~LoopbackListener();

    int port() const { return port_; }

private:
    /// The next connection, or -1 once the listener is closing.
    int nextClient();
    void endClient(int client);

    int socket_;
    int port_;
    std::mutex mutex_;
    bool isClosing_ = false;
    int client_ = -1; ///< The connection being served.
    std::thread thread_;
};
