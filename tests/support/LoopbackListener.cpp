/*
 * Accepts loopback connections one at a time on its own thread and passes each to `serve`.
 * `mutex_` guards `client_` and `isClosing_`, through which the destructor reaches a connection in
 * use.
 */
#include "tests/support/LoopbackListener.h"

#include "engine/core/Error.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackListener::LoopbackListener(std::function<void(int)> serve)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left 0, so the system picks a free one, which getsockname reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* any = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (socket_ < 0 || bind(socket_, any, size) || listen(socket_, SOMAXCONN) ||
        getsockname(socket_, any, &size))
        throw engine::Error("cannot listen on loopback");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, serve = std::move(serve)] {
        for (int client; (client = nextClient()) >= 0; endClient(client))
            serve(client);
    });
}

LoopbackListener::~LoopbackListener() {
    {
        const std::scoped_lock lock(mutex_);
        isClosing_ = true;
        // Wakes the thread out of accept. The socket is closed only after the join, so its number
        // cannot be reused while the thread still uses it.
        shutdown(socket_, SHUT_RDWR);
        // A client that holds its connection open and says nothing would keep `serve` waiting.
        if (client_ >= 0)
            shutdown(client_, SHUT_RDWR);
    }
    thread_.join();
    close(socket_);
}

int LoopbackListener::nextClient() {
    const int client = accept(socket_, nullptr, nullptr);
    const std::scoped_lock lock(mutex_);
    // This client arrived too late for the destructor to see it in `client_`, so nobody would shut
    // it down.
    if (client >= 0 && isClosing_) {
        close(client);
        return -1;
    }
    return client_ = client;
}

void LoopbackListener::endClient(int client) {
    const std::scoped_lock lock(mutex_);
    // Cleared and closed under one lock, or the destructor could shut down a number already given
    // to another descriptor.
    client_ = -1;
    close(client);
}
