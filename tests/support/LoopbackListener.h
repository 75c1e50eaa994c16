#pragma once

#include <functional>
#include <thread>

/// Listens on a free port of loopback, and hands each connection in turn to `serve`, on a thread
/// of its own. The connection is closed when `serve` returns.
class LoopbackListener {
public:
    explicit LoopbackListener(std::function<void(int connection)> serve);
    ~LoopbackListener();

    int port() const { return port_; }

private:
    int socket_;
    int port_;
    std::thread thread_;
};
