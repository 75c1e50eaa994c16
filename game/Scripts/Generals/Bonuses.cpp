/*
 * Pays gifts into the shared wallet totals and unlock lists. Coins, keys and hoverboards go
 * through the caller's Credit, while head starts and score boosters are added, capped and saved
 * here. ShowBonusFirst adds its code only when the list lacks it, so a repeated call makes no
 * duplicate.
 */
#include "game/Scripts/Generals/Bonuses.h"

#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Wallet.h"

namespace Modules {
namespace {

constexpr int kCoinStep = 100;

// Random::range leaves out the upper bound, so {1, 3} gives 1 or 2 and {1, 2} always gives 1.
int draw(Vec2 range) {
    return Random::range(roundToInt(range.x), roundToInt(range.y));
}

} // namespace

int payPrize(Prize prize, int amount, Credit credit) {
    switch (prize) {
    case Prize::Coins:
        // Raised to at least 100, then rounded to the nearest hundred: 30 becomes 100 and 260
        // becomes 300.
        amount = int(roundToLong(double(std::max(amount, kCoinStep)) / kCoinStep)) * kCoinStep;
        credit(totalCoin, amount);
        break;
    case Prize::Keys:
        credit(totalKey, amount);
        break;
    case Prize::Hoverboards:
        // Credit receives just the room left under the cap, but the amount returned at the end
        // stays uncut.
        credit(totalShields, std::min<std::int64_t>(amount, maxHoverboard - totalShields));
        break;
    case Prize::HeadStarts:
        totalHeadStart = std::min(totalHeadStart + amount, maxHeadstart);
        SaveHeadStart();
        break;
    case Prize::ScoreBoosters:
        totalScoreBooster = std::min(totalScoreBooster + amount, maxScorebooster);
        SaveScoreBooster();
        break;
    }
    return amount;
}

bool CheckReceivedFB() {
    return std::ranges::count(listHeroUnlock, codeHeroReward) > 0;
}

void ShowBonusFirst() {
    Log::info("ShowBonusFirst");
    if (std::ranges::count(listSkisUnlock, codeSkisReward) == 0) {
        listSkisUnlock.push_back(codeSkisReward);
        SaveListSkisUnlock();
    }
    bonusFirst = 1;
    SaveBonusWinFirst();
}

void RewardKeysSkis() {
    if (itemBonusViewAds == "Skis")
        totalShields = std::min<std::int64_t>(totalShields + draw(numberSkisBonus), maxHoverboard);
    else if (itemBonusViewAds == "Key")
        totalKey += draw(numberKeyBonus);
}

} // namespace Modules
