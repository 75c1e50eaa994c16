#include "engine/content/Register.h"
#include "game/Scripts/MultiPlayer/SocketController.h"
#include "platform/Settings.h"

namespace {

/// For developers: put it into a scene to point the match connection at the settings' test address.
class SocketConnect final : public Component {
public:
    void onStart() override {
        SocketController::SocketConnection(settings().socket.testAddress, settings().socket.key);
    }
};

} // namespace

COMPONENT(SocketConnect, Component) {}
