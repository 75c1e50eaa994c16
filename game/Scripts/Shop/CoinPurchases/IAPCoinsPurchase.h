#pragma once

#include "game/Prelude.h"

namespace Trevanto {
struct InappPurchaseData;
}

/// Buys keys and shields with coins, beside the shop's catalogue. The request names the goods and
/// their price as text; the server checks the pair, and the balance.
class IAPCoinsPurchase final : public Component {
public:
    static inline Ref<IAPCoinsPurchase> Instance;

    void onCreate() override { Instance = this; }

    /// Buys that row of the price table. Any other number only refreshes the wallet.
    void PurchasewithCoins(int nu);

    void SetItemData(std::string powerup, std::string quantity, std::string price);
    void SetBundleData(std::string keys, std::string shields, std::string price);

private:
    void buy(const Trevanto::InappPurchaseData& purchase);
};
