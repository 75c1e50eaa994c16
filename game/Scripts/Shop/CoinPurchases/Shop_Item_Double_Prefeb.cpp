#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Shop/CoinPurchases/IAPCoinsPurchase.h"

namespace {

/// Buys keys and shields together. It sends what its labels read, so they hold plain numbers.
class Shop_Item_Double_Prefeb final : public Component {
public:
    Ref<Text> Price_txt, Quantity_txt1_keys, Quantity_txt2_shield;

    void ClickBuyBU() {
        IAPCoinsPurchase::Instance->SetBundleData(Quantity_txt1_keys->text,
                                                  Quantity_txt2_shield->text, Price_txt->text);
    }
};

} // namespace

COMPONENT(Shop_Item_Double_Prefeb, Component) {
    REQUIRED(Price_txt, Quantity_txt1_keys, Quantity_txt2_shield);
    HANDLERS(ClickBuyBU);
}
