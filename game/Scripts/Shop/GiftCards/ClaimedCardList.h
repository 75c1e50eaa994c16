#pragma once

#include "game/Prelude.h"
#include "game/Scripts/Shop/GiftCards/GiftCardData.h"

/// The list of the player's gift cards, which a screen and a popup both show, in as many rows as
/// fit in view.
class ClaimedCardList final : public Component {
public:
    Ref<Object> storeGiftCardPrefeb; ///< The rows' template.
    Ref<Object> storeGiftCardTransform, norecordTxt;
    Ref<Canvas> loadingCanvas;

    void load();

private:
    void OnsucessGetGiftCard(const std::string& reply);
    void showCards(std::optional<std::vector<GiftCardFullData>>& cards, const std::string& reply);
    void OnfailGetGiftCard(const std::string& reply);

    std::vector<GiftCardFullData> cards_;
};
