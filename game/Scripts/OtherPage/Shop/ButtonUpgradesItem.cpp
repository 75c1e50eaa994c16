/*
 * Sells one upgrade level through ShopButton::ButtonClick, refusing once the level reaches
 * maxLevelItem.
 */
#include "game/Scripts/OtherPage/Shop/ButtonUpgradesItem.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/OtherPage/Shop/UpgradesController.h"

COMPONENT(ButtonUpgradesItem, ShopButton) {}

std::optional<ClassicText> ButtonUpgradesItem::refusal() const {
    if (levelOf(object().getAbove<UpgradesController>()->codeItem) >= Modules::maxLevelItem)
        return AllLanguages::shopMaxLevel;
    return std::nullopt;
}

void ButtonUpgradesItem::deliver() {
    UpgradesController& row = *object().getAbove<UpgradesController>();
    raiseLevel(row.codeItem);
    // The click charges what the price label says, so the label must move on to the next level's
    // price before another purchase.
    row.LoadDataNow();
}
