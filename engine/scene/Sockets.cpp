#include "engine/scene/Sockets.h"

#include "engine/scene/Network.h"

#include <thread>

namespace engine {
namespace {

using std::chrono::steady_clock;

/// Only a server that has stopped answering makes a frame wait this long: a busy machine must not
/// let an answer slip into a later frame, which would make the same input play another game.
constexpr std::chrono::seconds kLongestLockstepWait(60);
constexpr std::chrono::microseconds kLockstepNap(200);

void awaitServer(SocketIoClient& client) {
    const auto limit = steady_clock::now() + kLongestLockstepWait;
    while (client.isAwaitingServer() && steady_clock::now() < limit) {
        std::this_thread::sleep_for(kLockstepNap);
        client.poll();
    }
}

void serve(SocketIoClient& client) {
    if (!network().isOnline())
        return client.interrupt();
    client.poll();
    if (network().isLockstep())
        awaitServer(client);
}

} // namespace

std::shared_ptr<SocketIoClient> Sockets::open(std::string_view address, SocketIoOptions options) {
    network(); // Made now rather than in the middle of a phase.
    const auto client = std::make_shared<SocketIoClient>(address, std::move(options));
    clients_.push_back(client);
    return client;
}

void Sockets::onPhase(Phase phase) {
    if (phase != Phase::Network || clients_.empty() || network().isHeld())
        return;
    std::erase_if(clients_, [](const auto& client) { return client.expired(); });
    // A handler may open another, which waits for the next frame.
    for (size_t index = 0, count = clients_.size(); index < count; ++index)
        if (const auto client = clients_[index].lock())
            serve(*client);
}

} // namespace engine
