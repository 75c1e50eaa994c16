#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <thread>

namespace Poco::Net {
class ServerSocket;
}

namespace server {

class Router;

/// Accepts connections on loopback and gives each a thread. POCO's own server would do, but it
/// needs up to a quarter of a second to stop, and long-lived sockets would starve its pool.
class Listener {
public:
    /// Binds at once. Throws Error when the port is taken.
    explicit Listener(int port);
    ~Listener();

    int port() const { return port_; }

    void start(Router& router);
    /// Shuts every connection, and returns when no thread uses the router any more.
    void stop();

private:
    class Connection;

    void acceptAll(Router& router);

    std::unique_ptr<Poco::Net::ServerSocket> socket_;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread acceptor_;
    std::list<std::unique_ptr<Connection>> connections_; ///< The acceptor's, while it runs.
};

} // namespace server
