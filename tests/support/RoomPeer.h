#pragma once

#include "tests/support/SocketProbe.h"

/// A player of the room relay, who knows no account, and is spoken for by its test.
struct RoomPeer : SocketProbe {
    explicit RoomPeer(const std::string& address, const std::string& version = "v1.0");

    static bool isGranted(const engine::Json& answer) { return answer["status"].asInt() == 1; }

    bool create(const std::string& name);
    bool join(const std::string& name);
    bool call(const std::string& method, const std::string& target, const std::string& bytes = "");
    /// The method and the bytes of the next call that reaches this player.
    std::pair<std::string, std::string> heardCall();

    engine::Json lobby; ///< The rooms that it heard of first.
};
