#include "game/Scripts/Generals/Bonuses.h"

#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Wallet.h"

namespace Modules {
namespace {

int draw(Vec2 range) {
    return Random::range(roundToInt(range.x), roundToInt(range.y));
}

} // namespace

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
