/*
 * Speaks the room relay's protocol for a test: the constructor connects, sends its version in a
 * hello and waits for the first room list, so a finished object is ready to create or join. Each
 * request blocks for its answer and tells whether it was granted.
 */
#include "tests/support/RoomPeer.h"

#include "engine/core/Cipher.h"
#include "engine/core/Error.h"

using engine::Json;

RoomPeer::RoomPeer(const std::string& address, const std::string& version)
    : SocketProbe(address, "",
                  {"rooms", "joined", "room", "playerLeft", "left", "call", "spawned", "stream"},
                  {.path = "/rooms/"}) {
    take("connect");
    if (!isGranted(ask("hello", Json::object({{"version", version}}))))
        throw engine::Error("the relay refused a hello");
    // The events queue by name, so the list is found whether it came before or after the hello's
    // answer.
    lobby = take("rooms");
}

bool RoomPeer::create(const std::string& name) {
    return isGranted(ask("create", Json::object({{"name", name}, {"max", 2}})));
}

bool RoomPeer::join(const std::string& name) {
    return isGranted(ask("join", Json::object({{"name", name}})));
}

bool RoomPeer::call(const std::string& method, const std::string& target,
                    const std::string& bytes) {
    // Base64 lets any bytes travel as JSON text; heardCall undoes it.
    const Json call =
        Json::object({{"method", method}, {"target", target}, {"data", engine::toBase64(bytes)}});
    return isGranted(ask("call", call));
}

std::pair<std::string, std::string> RoomPeer::heardCall() {
    const Json call = take("call");
    return {call["method"].asText(), engine::fromBase64(call["data"].asText())};
}
