#pragma once

#include "game/UISystem/Popup.h"

/// Asks before a gift card is bought, and claims it. The server checks the price.
class BuyGiftCardPopup final : public UISystem::Popup {
public:
    static inline Ref<BuyGiftCardPopup> Instance;

    std::string cardId;

    void onCreate() override;

    void No_BU();
    void Yes_BU();

private:
    void onSuccessClaimGiftCard(const std::string& claimedId, const std::string& reply);
    void onFailClaimGiftCard(const std::string& reply);
};
