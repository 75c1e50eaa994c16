#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Shop/CoinPurchases/IAPCoinsPurchase.h"

namespace {

/// Buys keys or shields. It sends what its labels read, so they hold plain numbers.
class ShopItemPrefab final : public Component {
public:
    std::string type; ///< "key" or "shield".
    Ref<Text> Price_txt, Quantity_txt;

    void ClickBuyBU() {
        IAPCoinsPurchase::Instance->SetItemData(type, Quantity_txt->text, Price_txt->text);
    }
};

} // namespace

COMPONENT(ShopItemPrefab, Component) {
    REQUIRED(Price_txt, Quantity_txt);
    FIELDS(type);
    HANDLERS(ClickBuyBU);
}
