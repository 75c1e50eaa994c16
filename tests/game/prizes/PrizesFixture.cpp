/*
 * Answers the prize tests' questions by comparing the header's totals with the server's wallet and
 * by reading the driver's lists of requests and controls.
 */
#include "tests/game/prizes/PrizesFixture.h"

#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Wallet.h"

using engine::Json;

void PrizesFixture::expectHeaderAgreesWithServer() {
    using namespace Modules;
    EXPECT_TRUE(wallet() == server::Goods(totalCoin, totalKey, totalShields, totalBlaster));
    EXPECT_TRUE(shows(FormatString(double(wallet().coins))));
}

// Reading the requests uses them up, whatever their path, so a call for one path also discards
// what was sent to the others.
std::vector<Json> PrizesFixture::sentTo(std::string_view path) {
    const Json answer = play("requests");
    std::vector<Json> bodies;
    for (const Json& request : answer["requests"].items())
        if (request["path"].asText().ends_with(path))
            bodies.push_back(request["body"]);
    return bodies;
}

bool PrizesFixture::canPress(std::string_view name) {
    const Json answer = play("controls");
    return std::ranges::any_of(answer["controls"].items(),
                               [&](const Json& each) { return each["name"].asText() == name; });
}
