#pragma once

#include "server/Server.h"
#include "tests/game/GameTest.h"

/// A new player in the hub, and the server's view of them.
struct PrizesFixture : GameTest {
    static constexpr const char* kEmail = "ada@example.org";

    PrizesFixture() { play(fmt::format("signin {}; requests", kEmail)); }

    server::Goods wallet() { return driver().server().walletOf(kEmail); }
    void expectHeaderAgreesWithServer();
    /// The bodies sent to that path since the last call.
    std::vector<engine::Json> sentTo(std::string_view path);
    bool canPress(std::string_view name);
};
