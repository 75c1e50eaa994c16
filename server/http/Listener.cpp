/*
 * Accepts loopback connections on one thread and serves each on a thread of its own. The acceptor
 * alone changes the connection list while it runs, so the list needs no lock; stop joins the
 * acceptor before touching it. A connection's thread marks itself finished, and the acceptor
 * removes it on a later turn of its loop. Once started, a listener must be stopped before it is
 * destroyed.
 */
#include "server/http/Listener.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "server/http/Router.h"

#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServerConnection.h>
#include <Poco/Net/ServerSocket.h>

#include <csignal>

namespace server {
namespace {

namespace Net = Poco::Net;

// Keeps the loop from spinning when accepting fails again and again, for instance when the process
// has run out of descriptors.
constexpr std::chrono::milliseconds kPauseAfterFailedAccept(10);

struct Handler final : Net::HTTPRequestHandler {
    explicit Handler(Router& router) : router(router) {}
    void handleRequest(RawRequest& request, RawResponse& response) override {
        router.serve(request, response);
    }
    Router& router;
};

struct HandlerFactory final : Net::HTTPRequestHandlerFactory {
    explicit HandlerFactory(Router& router) : router(router) {}
    Net::HTTPRequestHandler* createRequestHandler(const RawRequest&) override {
        // POCO takes ownership and deletes the handler after its request.
        return new Handler(router);
    }
    Router& router;
};

/// Writing to a peer that has gone must fail, not end the process. New threads inherit this.
void blockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void serveRequests(Net::StreamSocket socket, Router& router) try {
    socket.setNoDelay(true);
    const Net::HTTPServerParams::Ptr params = new Net::HTTPServerParams;
    const Net::HTTPRequestHandlerFactory::Ptr handlers = new HandlerFactory(router);
    // Returns only when the connection is over, and may serve several requests before that.
    Net::HTTPServerConnection(socket, params, handlers).run();
} catch (const std::exception&) {
    // The peer left or does not speak HTTP; either way the connection is over.
    engine::Log::info("A connection to the server ended early");
}

} // namespace

class Listener::Connection {
public:
    Connection(const Net::StreamSocket& socket, Router& router)
        : descriptor_(fcntl(socket.impl()->sockfd(), F_DUPFD_CLOEXEC, 0)),
          thread_([this, socket, &router] {
              serveRequests(socket, router);
              shut();
              // Set last, so that the acceptor, which joins on removal, does not wait for a client
              // that is still being served.
              finished_ = true;
          }) {}

    ~Connection() {
        shut();
        // The shutdown above wakes a thread blocked on the socket. The descriptor is closed only
        // after the join, because the thread shuts it down itself.
        thread_.join();
        ::close(descriptor_);
    }

    // Acts on the connection itself, not on this one descriptor, so it reaches whatever the thread
    // is reading or writing through the original.
    void shut() const { ::shutdown(descriptor_, SHUT_RDWR); }
    bool finished() const { return finished_; }

private:
    const int descriptor_; ///< A duplicate, as the thread may close the original at any time.
    std::atomic<bool> finished_ = false;
    // Declared last so that the descriptor and the flag exist before the thread starts to use
    // them.
    std::thread thread_;
};

Listener::Listener(int port) : socket_(std::make_unique<Net::ServerSocket>()) {
    try {
        socket_->bind(Net::SocketAddress("127.0.0.1", Poco::UInt16(port)), /*reuseAddress=*/true,
                      /*reusePort=*/false);
        socket_->listen();
    } catch (const Poco::Exception& error) {
        throw engine::Error("cannot listen on port {}: {}", port, error.displayText());
    }
    // Keeps programs that this process starts from inheriting the listening socket.
    fcntl(socket_->impl()->sockfd(), F_SETFD, FD_CLOEXEC);
    // Read back from the socket, as port 0 lets the system choose a free one.
    port_ = socket_->address().port();
}

Listener::~Listener() = default;

void Listener::start(Router& router) {
    acceptor_ = std::thread([this, &router] { acceptAll(router); });
}

void Listener::stop() {
    // Set before the shutdown, so that the accept it interrupts finds the flag and the loop ends.
    // Needs an earlier start, as joining a thread that never ran throws.
    stopping_ = true;
    ::shutdown(socket_->impl()->sockfd(), SHUT_RDWR);
    acceptor_.join();
    // Shuts all connections before clear joins them one by one, so they wind down side by side.
    for (const auto& connection : connections_)
        connection->shut();
    connections_.clear();
}

void Listener::acceptAll(Router& router) {
    // Runs before any connection thread is created, so that each inherits the blocked signal.
    blockBrokenPipeSignal();
    while (!stopping_) {
        // Runs once a turn, so a finished connection stays listed until the next accept returns or
        // fails.
        connections_.remove_if([](const auto& connection) { return connection->finished(); });
        try {
            connections_.push_back(
                std::make_unique<Connection>(socket_->acceptConnection(), router));
        } catch (const std::exception&) {
            if (!stopping_)
                std::this_thread::sleep_for(kPauseAfterFailedAccept);
        }
    }
}

} // namespace server
