/*
 * Offers one mystery box for nothing, an ad or coins. fill sets the picture and price from the
 * tile's data, and ManageButtons reveals the button for its cost type. Each button hands the shop
 * screen the same box, made of the id, the prize and the tile's position, and reports the kind of
 * payment.
 */
#include "game/Scripts/Shop/Store/HotDeal.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/AdsManager/Analytics/MixPanelCoreEvents.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Shop/Store/shopScreen.h"
#include "game/UISystem/AudioManager.h"

COMPONENT(HotDeal, ShopTile) {
    REQUIRED(mystrybox, mystryBoxSprites, freeBtn, adBtn, coinBtn, coinAmountTxt);
    HANDLERS(ClaimReward, OnAdBtnClicked, OnCoinBtnClicked);
}

void HotDeal::fill(size_t position) {
    index = position;
    // Pictures repeat down the list: with three sprites, position 4 takes sprite 1. The sprite
    // list must not be empty.
    mystrybox->sprite = mystryBoxSprites[index % mystryBoxSprites.size()];
    coinAmountTxt->setText(Modules::FormatString(data.cost));
}

// Buttons are only switched on here, never off. A cost type that no button serves removes the
// tile.
void HotDeal::ManageButtons() {
    if (data.cost_type == "free")
        freeBtn->object().setActive(true);
    else if (data.cost_type == "advertise")
        adBtn->object().setActive(true);
    else if (data.cost_type == "coins")
        coinBtn->object().setActive(true);
    else
        object().destroy();
}

void HotDeal::ClaimReward() {
    AudioManager::Instance()->ButtonClick();
    shopScreen::Instance->ShowMystryPanel({data._id, prize(), index});
    trackPurchase("Free");
}

void HotDeal::OnAdBtnClicked() {
    constexpr int kAdSlot = 1;
    AudioManager::Instance()->ButtonClick();
    shopScreen* shop = &*shopScreen::Instance;
    // The box is copied and the callback bound to the shop, so neither depends on this tile
    // lasting until the ad ends.
    const shopScreen::MysteryBox box{data._id, prize(), index};
    AdManager::offer(Modules::isShopMystryBoxAd, kAdSlot,
                     {shop, [=] { shop->ShowMystryPanel(box); }});
    trackPurchase("Ad");
}

void HotDeal::OnCoinBtnClicked() {
    AudioManager::Instance()->ButtonClick();
    // Locked so that a second press can't buy the box twice; the callback given to buyMysteryBox
    // unlocks it.
    coinBtn->interactable = false;
    shopScreen::Instance->buyMysteryBox({data._id, prize(), index},
                                        {this, [this] { coinBtn->interactable = true; }});
    trackPurchase("Coins");
}

void HotDeal::trackPurchase(const std::string& payment) const {
    MixPanelCoreEvents::TrackPurchasedItem("Hot Deals", prize().reward_type, payment, payment,
                                           payment, payment);
}
