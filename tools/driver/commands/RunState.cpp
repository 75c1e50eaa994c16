/*
 * Reports the run's status, score and coins, and the player's wallet, read afresh from Modules at
 * each request.
 */
#include "game/Scripts/Generals/RunState.h"

#include "game/Scripts/Generals/Wallet.h"
#include "tools/driver/Command.h"

using engine::Json;

namespace {

const StateMember statusMember("status", [] { return Json(nameOf(Modules::statusGame)); });
const StateMember scoreMember("score", [] { return Json(std::int64_t(Modules::scorePlayer)); });
const StateMember coinsMember("coins", [] { return Json(Modules::coinPlayer); });

// The "coins" in here are totalCoin, a separate count from the coinPlayer reported above under the
// same name.
const StateMember walletMember("wallet", [] {
    Json wallet = Json::object();
    wallet.set("coins", Modules::totalCoin);
    wallet.set("keys", Modules::totalKey);
    wallet.set("shields", Modules::totalShields);
    wallet.set("blasters", Modules::totalBlaster);
    return wallet;
});

} // namespace
