#pragma once

#include "game/Scripts/OtherPage/ClassicStorePage.h"

/// The classic shop: single-use items on one tab and upgrades on the other. Each row sells by
/// itself.
class PageShopItems final : public ClassicStorePage {
public:
    /// What Modules::nextPageOpenBox holds while a box bought here is opened.
    static constexpr std::string_view kPageName = "ShopItems";

    Ref<Object> panelBuyItem, panelUpgrades;

    void CallStart();

    void ButtonBuyItemClick() { showTab(false); }
    void ButtonUpgradesClick() { showTab(true); }

    /// Goes to the mystery-box page for one box, after which that page comes back here.
    void openChestBox();

private:
    void showTab(bool isUpgrades);
};
