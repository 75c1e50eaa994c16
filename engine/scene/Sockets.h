#pragma once

#include "engine/net/socket/SocketIoClient.h"
#include "engine/scene/System.h"

namespace engine {

/// Socket.IO for components. Events and answers are delivered in the Network phase, at any time
/// scale. It follows the Network's switches: offline, held and lockstep.
class Sockets final : public System {
public:
    /// The client is served for as long as the caller keeps it. Its handlers outlive components,
    /// so they should be Callbacks or reach their pages through Refs.
    std::shared_ptr<SocketIoClient> open(std::string_view address, SocketIoOptions options = {});

    void onPhase(Phase phase) override;

private:
    std::vector<std::weak_ptr<SocketIoClient>> clients_;
};

} // namespace engine
