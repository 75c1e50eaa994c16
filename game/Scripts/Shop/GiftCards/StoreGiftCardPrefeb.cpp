/*
 * Draws one owned card, and opens its details on a press. Whoever makes the row assigns `data`
 * first and then calls SetData.
 */
#include "game/Scripts/Shop/GiftCards/StoreGiftCardPrefeb.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Shop/GiftCards/GiftCardDetailsPopup.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/RemotePicture.h"

COMPONENT(StoreGiftCardPrefeb, Component) {
    REQUIRED(giftCard_Image, giftCardPlaceholder, name_txt, subtitle_txt);
    HANDLERS(ShowInformationAboutGiftCard);
}

void StoreGiftCardPrefeb::SetData() {
    name_txt->setText(data.giftCard_title);
    subtitle_txt->setText(data.giftCard_subTitle);
    showPictureAt(data.giftCard_image, giftCard_Image, giftCardPlaceholder);
}

void StoreGiftCardPrefeb::ShowInformationAboutGiftCard() {
    AudioManager::Instance()->ButtonClick();
    // The popup is a single shared instance, so it must be given this row's card before it is
    // shown.
    GiftCardDetailsPopup::Instance->data = data;
    navigator().ShowPopup(PopupName::GiftCardDetailsPopup);
}
