// What arrives on a match connection: WebSocket frames, and the Socket.IO packets inside them.

#include "engine/net/socket/SocketIoPacket.h"
#include "engine/net/socket/WebSocketWire.h"
#include "tests/fuzz/FuzzInput.h"

using namespace engine;

namespace {

void readFrames(WebSocketWire::Role role, std::string_view bytes) {
    WebSocketWire wire(role);
    wire.incoming = bytes;
    while (!wire.isClosed())
        if (const auto message = wire.receive(); message)
            (void)SocketIoPacket::parse(*message);
        else
            break;
}

} // namespace

FUZZ_TARGET(text) {
    if (const auto packet = SocketIoPacket::parse(text))
        (void)packet->text();
    const auto role =
        takeChoice(text, 2) ? WebSocketWire::Role::Client : WebSocketWire::Role::Server;
    readFrames(role, text);
}
