#pragma once

#include "game/Scripts/Shop/GiftCards/ClaimedCardList.h"
#include "game/UISystem/Popup.h"

/// The player's gift cards, reached from the shop.
class StoreGiftCard final : public UISystem::Popup {
public:
    Ref<ClaimedCardList> cards;

    void Show() override;
    void Close_Popup();
};
