/*
 * Runs the classic shop page: CallStart fills the totals and the rows of both tabs, and the tab
 * buttons switch between the two panels. Buying a chest box leads away to the mystery-box page and
 * back.
 */
#include "game/Scripts/OtherPage/Shop/PageShopItems.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/OtherPage/RunEnd/PageOpenMysteryBox.h"
#include "game/Scripts/OtherPage/Shop/BuyItemController.h"
#include "game/Scripts/OtherPage/Shop/UpgradesController.h"
#include "game/Scripts/View/Results/RunEnd.h"

COMPONENT(PageShopItems, ClassicStorePage) {
    REQUIRED(panelBuyItem, panelUpgrades);
    HANDLERS(ButtonBuyItemClick, ButtonUpgradesClick);
}

void PageShopItems::CallStart() {
    showTotals();
    // Rows refresh themselves only after their own purchase, so each start of the page reloads
    // them all.
    for (const auto& row : panelBuyItem->getAllBelow<BuyItemController>())
        row->LoadDataNow();
    for (const auto& row : panelUpgrades->getAllBelow<UpgradesController>())
        row->LoadDataNow();
}

void PageShopItems::showTab(bool isUpgrades) {
    Modules::playButtonSound();
    panelBuyItem->setActive(!isUpgrades);
    panelUpgrades->setActive(isUpgrades);
}

void PageShopItems::openChestBox() {
    // PageOpenMysteryBox::leave compares this name to find its way back here.
    Modules::nextPageOpenBox = kPageName;
    container->setActive(false);
    RunEnd::openPage<PageOpenMysteryBox>(Modules::containOpenBox);
}
