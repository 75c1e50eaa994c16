#pragma once

#include "engine/storage/Storage.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "server/Server.h"
#include "tests/game/GameTest.h"

/// A signed-in player on the hub, who has done the tutorial.
class LoopTest : public GameTest {
protected:
    static constexpr std::string_view kRecordPath = "/game/submitScore";

    void SetUp() override {
        options.seed = 1;
        play("signin; requests");
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
    }

    /// The bodies of the requests to that path since the last call.
    std::vector<engine::Json> sentTo(std::string_view path) {
        std::vector<engine::Json> bodies;
        const engine::Json answer = play("requests");
        for (const engine::Json& request : answer["requests"].items())
            if (request["path"].asText() == path)
                bodies.push_back(request["body"]);
        return bodies;
    }

    /// Crashes the running hero with these winnings, and declines the revive.
    void endRun(double score, int coins, int boxes = 0) {
        runHero().ColliderWithBarrier(TypeFalling::front);
        play("wait 2");
        Modules::scorePlayer = score;
        Modules::coinPlayer = coins;
        Modules::totalMysteryBox = boxes;
        play("tap GiveUp; wait 0.5");
    }

    server::Server& server() { return driver().server(); }
    server::Goods serverWallet() { return server().walletOf("player@example.com"); }
};
