#include "game/Scripts/Generals/RunRecord.h"

#include "engine/core/Dates.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

using std::to_string;

float reportedScore() {
    return float(std::trunc(Modules::scorePlayer) + 1);
}

std::string toScoreText(float score) {
    return fmt::format("{:.7G}", score);
}

Trevanto::GameComplete currentRunRecord() {
    using namespace Modules;
    const float earlierScore = isContestRun() ? float(previousGameScore) : 0;
    return {
        .collectedCoins = to_string(coinPlayer - coinsCollectedfromAds),
        .environment = std::string(nameOf(EnvironmentManager::current())),
        .speed = toScoreText(reportedScore() - earlierScore),
        .collectedKeys = "0",
        .collectedShields = to_string(totalShieldCollected - shieldCollectedfromAds),
        .deductedKeys = to_string(TotalKeysWhileLogin - totalKey),
        .deductedCoins = "0",
        .deductedShields = to_string(deductedShield),
        .collectedBlasters = to_string(totalBlasterCollected),
        .deductedBlasters = to_string(deductedBlaster),
        .collectedMagnets = to_string(totalMagnetCollected),
        .deductedMagnets = to_string(totalMagnetCollected),
        .collectedInvisibles = to_string(totalInvisibilityCollected),
        .deductedInvisibles = to_string(totalInvisibilityCollected),
        .play_time =
            to_string(std::int64_t(engine::secondsBetween(StartGamePlayTime, Time::localNow()))),
        .isEvent = IsEvent,
        .eventId = evntId,
        .doubleBonus = "none",
    };
}
