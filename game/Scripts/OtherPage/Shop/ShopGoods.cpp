/*
 * Maps the shop's items to the counts, caps and levels in the shared state. Single-use items go
 * through stockOf, and new ones are paid out as prizes. Upgrades are looked up in kUpgrades, by
 * their position in UpgradeItem.
 */
#include "game/Scripts/OtherPage/Shop/ShopGoods.h"

#include "game/Scripts/Generals/Bonuses.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/Localization/AllLanguages.h"

using namespace Modules;

namespace {

struct Stock {
    std::int64_t count, cap;
    Prize kind;
};

// A copy of the count as it is now. A chest box has no stock, so it is never at its cap, addOne
// skips it, and totalText gives another text for it.
std::optional<Stock> stockOf(SingleUseItem item) {
    switch (item) {
    case SingleUseItem::Hoverboard:
        return Stock{totalShields, maxHoverboard, Prize::Hoverboards};
    case SingleUseItem::HeadStart:
        return Stock{totalHeadStart, maxHeadstart, Prize::HeadStarts};
    case SingleUseItem::ScoreBooster:
        return Stock{totalScoreBooster, maxScorebooster, Prize::ScoreBoosters};
    case SingleUseItem::ChestBox:
        return std::nullopt;
    }
}

// Refers to the shared level itself, so raising it here changes it everywhere, and pairs it with
// the function that saves it.
struct Upgrade {
    int& level;
    void (*save)();
};

/// In the order of UpgradeItem.
constexpr Upgrade kUpgrades[]{
    {levelUpgradeRocket, SaveLevelRocket}, {levelUpgradePower, SaveLevelPower},
    {levelUpgradeMagnet, SaveLevelMagnet}, {levelUpgradeXPoint, SaveLevelXPoint},
    {levelUpgradeCable, SaveLevelCable},   {levelUpgradeSkis, SaveLevelSkis},
};

} // namespace

bool isAtCap(SingleUseItem item) {
    const auto stock = stockOf(item);
    return stock && stock->count >= stock->cap;
}

void addOne(SingleUseItem item) {
    if (const auto stock = stockOf(item))
        payPrize(stock->kind, 1);
}

std::string totalText(SingleUseItem item) {
    const auto stock = stockOf(item);
    if (!stock)
        return AllLanguages::shopUseRight.now();
    return fmt::format("{} {}", AllLanguages::shopTotal.now(), FormatString(double(stock->count)));
}

int levelOf(UpgradeItem item) {
    return kUpgrades[size_t(item)].level;
}

// There is no check of the highest level here; ButtonUpgradesItem::refusal makes it before the
// payment.
void raiseLevel(UpgradeItem item) {
    const Upgrade& upgrade = kUpgrades[size_t(item)];
    ++upgrade.level;
    upgrade.save();
}
