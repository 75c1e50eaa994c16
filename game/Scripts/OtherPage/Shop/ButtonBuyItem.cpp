/*
 * Supplies the two steps that ShopButton::ButtonClick leaves open: refusal stops a purchase at the
 * item's cap, and deliver hands over the paid item.
 */
#include "game/Scripts/OtherPage/Shop/ButtonBuyItem.h"

#include "engine/content/Register.h"
#include "game/Scripts/OtherPage/Shop/BuyItemController.h"
#include "game/Scripts/OtherPage/Shop/PageShopItems.h"

COMPONENT(ButtonBuyItem, ShopButton) {}

std::optional<ClassicText> ButtonBuyItem::refusal() const {
    if (isAtCap(object().getAbove<BuyItemController>()->codeItem))
        return AllLanguages::shopMaxNumber;
    return std::nullopt;
}

void ButtonBuyItem::deliver() {
    BuyItemController& row = *object().getAbove<BuyItemController>();
    // Nothing is added to the row's total for a chest box, so it needs no refresh.
    if (row.codeItem == SingleUseItem::ChestBox)
        return object().getAbove<PageShopItems>()->openChestBox();
    addOne(row.codeItem);
    row.LoadDataNow();
}
