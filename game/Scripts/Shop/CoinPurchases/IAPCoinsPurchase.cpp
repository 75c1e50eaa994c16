/*
 * Turns a row of the price table, or the texts of a shop item, into a purchase request and sends
 * it. Each public way in ends in buy, which asks the server and refreshes the wallet through the
 * shop screen. shopScreen::Instance must therefore be set before anything is bought.
 */
#include "game/Scripts/Shop/CoinPurchases/IAPCoinsPurchase.h"

#include "engine/content/Register.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Shop/Store/shopScreen.h"
#include "game/UISystem/AudioManager.h"

using Trevanto::InappPurchaseData;

namespace {

InappPurchaseData item(std::string powerup, std::string quantity, std::string price) {
    return {.type = "item",
            .quantity = std::move(quantity),
            .powerup = std::move(powerup),
            .amount = std::move(price),
            .is_in_app = "false"};
}

InappPurchaseData bundle(std::string keys, std::string shields, std::string price) {
    return {.type = "bundle",
            .quantity_coins = "00",
            .quantity_key = std::move(keys),
            .quantity_shild = std::move(shields),
            .quantity_blaster = "0",
            .amount = std::move(price),
            .is_in_app = "false"};
}

// The index is the number that PurchasewithCoins takes, so moving a row changes what that number
// buys: 0 to 2 are keys, 3 to 5 shields, 6 and 7 bundles. Number 4, for example, asks for ten
// shields at 60000.
const InappPurchaseData kPriceTable[] = {
    item("key", "5", "50000"),    item("key", "10", "100000"),   item("key", "20", "200000"),
    item("shield", "5", "30000"), item("shield", "10", "60000"), item("shield", "20", "90000"),
    bundle("10", "10", "150000"), bundle("20", "20", "260000"),
};

} // namespace

COMPONENT(IAPCoinsPurchase, Component) {
    HANDLERS(PurchasewithCoins);
}

void IAPCoinsPurchase::PurchasewithCoins(int nu) {
    if (nu >= 0 && nu < std::ssize(kPriceTable))
        buy(kPriceTable[nu]);
    else
        shopScreen::Instance->AutoLoginSetData();
}

void IAPCoinsPurchase::SetItemData(std::string powerup, std::string quantity, std::string price) {
    buy(item(std::move(powerup), std::move(quantity), std::move(price)));
}

void IAPCoinsPurchase::SetBundleData(std::string keys, std::string shields, std::string price) {
    buy(bundle(std::move(keys), std::move(shields), std::move(price)));
}

// The wallet is read at once, so that even a refusal shows the true balance, and again on success.
void IAPCoinsPurchase::buy(const InappPurchaseData& purchase) {
    AudioManager::Instance()->ButtonClick();
    shopScreen* shop = &*shopScreen::Instance;
    // Both answers are bound to the shop screen rather than to this component, so the outcome of a
    // purchase is handled there.
    Trevanto::api().GetRewardInapp(purchase, {shop, &shopScreen::OnPurchased},
                                   {shop, &shopScreen::failed});
    shop->AutoLoginSetData();
}
