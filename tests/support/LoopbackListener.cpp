#include "tests/support/LoopbackListener.h"

#include "engine/core/Error.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackListener::LoopbackListener(std::function<void(int)> serve)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* any = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket_, any, size) || listen(socket_, SOMAXCONN) || getsockname(socket_, any, &size))
        throw engine::Error("cannot listen on loopback");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, serve = std::move(serve)] {
        for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client))
            serve(client);
    });
}

LoopbackListener::~LoopbackListener() {
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}
