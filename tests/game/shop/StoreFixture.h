#pragma once

#include "game/Scripts/Generals/Formatting.h"
#include "server/Server.h"
#include "tests/game/GameTest.h"

/// For the pages that pay rewards and take coins.
class StoreFixture : public GameTest {
protected:
    static constexpr std::string_view kPlayer = "player@example.com";

    server::Goods wallet() { return driver().server().walletOf(kPlayer); }

    /// Plays the commands, and expects this change at the server, and the header to agree with it.
    void expectGain(std::string_view commands, const server::Goods& gain) {
        SCOPED_TRACE(commands);
        const server::Goods before = wallet();
        play(commands);
        EXPECT_EQ(wallet() - before, gain);
        expectHeaderAgrees();
    }

    void expectHeaderAgrees() {
        const server::Goods now = wallet();
        for (const std::int64_t total : {now.coins, now.keys, now.shields})
            EXPECT_TRUE(shows(Modules::FormatString(double(total)))) << total;
    }

    /// Since the last call.
    int requestsTo(std::string_view path) {
        int count = 0;
        const engine::Json requests = play("requests")["requests"];
        for (size_t i = 0; i < requests.size(); ++i)
            count += requests[i]["path"].asText().ends_with(path);
        return count;
    }
};
