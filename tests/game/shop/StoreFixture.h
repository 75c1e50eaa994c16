#pragma once

#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/Shop/Rewards/ClaimPanel.h"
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
        EXPECT_EQ(Modules::totalBlaster, now.blasters);
        for (const std::int64_t total : {now.coins, now.keys, now.shields})
            EXPECT_TRUE(shows(Modules::FormatString(double(total)))) << total;
    }

    /// The bodies sent to that path since the last call.
    std::vector<engine::Json> sentTo(std::string_view path) {
        const engine::Json answer = play("requests");
        std::vector<engine::Json> bodies;
        for (const engine::Json& request : answer["requests"].items())
            if (request["path"].asText().ends_with(path))
                bodies.push_back(request["body"]);
        return bodies;
    }
    int requestsTo(std::string_view path) { return int(sentTo(path).size()); }

    /// The amounts that the panel shows, in order.
    static std::vector<std::string> amountsOn(const ClaimPanel& panel) {
        std::vector<std::string> amounts;
        for (const Ref<RewardSlot>& slot : panel.ActiveImage)
            if (slot->object().isActive())
                amounts.push_back(slot->amountText->text);
        return amounts;
    }

    bool canPress(std::string_view name) {
        const engine::Json answer = play("controls");
        return std::ranges::any_of(answer["controls"].items(), [&](const engine::Json& each) {
            return each["name"].asText() == name;
        });
    }
};
