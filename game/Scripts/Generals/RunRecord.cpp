/*
 * Builds the record of the current run from the counters in RunState and the wallet.
 * currentRunRecord may be called repeatedly while the run goes on: it reads the counters without
 * changing them, and leaves behind only the run's id, made on the first call and reused after
 * that.
 */
#include "game/Scripts/Generals/RunRecord.h"

#include "engine/core/Cipher.h"
#include "engine/core/Dates.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

using std::to_string;

namespace {

constexpr size_t kRecordIdBytes = 16;

/// Whole seconds, and none for a run that never started (a contest can end one in the menu).
std::string secondsPlayed() {
    if (!Modules::hasRunStarted())
        return "0";
    return to_string(
        std::int64_t(engine::secondsBetween(Modules::StartGamePlayTime, Time::localNow())));
}

// The id lasts until runRecordId is emptied, so a new run gets its own only after that reset.
const std::string& idOfThisRun() {
    if (Modules::runRecordId.empty())
        Modules::runRecordId = newRecordId();
    return Modules::runRecordId;
}

} // namespace

namespace Modules {

bool hasRunStarted() {
    return StartGamePlayTime != DateTime();
}

} // namespace Modules

std::string newRecordId() {
    // Two hexadecimal digits for each byte, so 32 characters.
    return engine::toHex(engine::secureRandomBytes(kRecordIdBytes));
}

float reportedScore() {
    // Both 800 and 800.6 become 801.
    return float(std::trunc(Modules::scorePlayer) + 1);
}

std::string toScoreText(float score) {
    return fmt::format("{:.7G}", score);
}

Trevanto::GameComplete currentRunRecord() {
    using namespace Modules;
    // A contest's score goes on from the previous one: with 500 before and 800.6 now, the record
    // holds 801 - 500 = 301.
    const float earlierScore = isContestRun() ? float(previousGameScore) : 0;
    // Coins and shields leave out what ads gave. Keys are the net fall since login, so keys gained
    // since then lower the figure. Magnets and invisibles count as used up in the number
    // collected.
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
        .play_time = secondsPlayed(),
        .isEvent = IsEvent,
        .eventId = evntId,
        .doubleBonus = "none",
        .recordId = idOfThisRun(),
    };
}
