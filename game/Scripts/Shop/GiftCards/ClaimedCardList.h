#pragma once

#include "game/Prelude.h"

/// The list of the player's gift cards, which a screen and a popup both show.
class ClaimedCardList final : public Component {
public:
    Ref<Object> storeGiftCardPrefeb; ///< The rows' template.
    Ref<Object> storeGiftCardTransform, norecordTxt;
    Ref<Canvas> loadingCanvas;

    void load();

private:
    void OnsucessGetGiftCard(const std::string& reply);
    void OnfailGetGiftCard(const std::string& reply);
};
