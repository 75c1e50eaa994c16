/*
 * Has the card list load whenever the popup is shown, and closes through the navigator.
 */
#include "game/Scripts/Shop/GiftCards/StoreGiftCard.h"

#include "engine/content/Register.h"

COMPONENT(StoreGiftCard, UISystem::Popup) {
    REQUIRED(cards);
    HANDLERS(Close_Popup);
}

void StoreGiftCard::Show() {
    Popup::Show();
    cards->load();
}

void StoreGiftCard::Close_Popup() {
    navigator().HidePopup(PopupName::ClaimGiftCardPopup);
}
