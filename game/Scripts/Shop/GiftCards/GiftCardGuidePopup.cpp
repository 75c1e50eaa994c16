/*
 * Shows one gift card's title, subtitle and picture in a popup. Show reads `data` as it opens, so
 * a caller must assign it before asking the navigator for the popup.
 */
#include "game/Scripts/Shop/GiftCards/GiftCardGuidePopup.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Shop/Rewards/PageParts.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/RemotePicture.h"

COMPONENT(GiftCardGuidePopup, UISystem::Popup) {
    REQUIRED(nameOfCard, subTitle, giftcard_Code, cardImage, placeholderImg);
    HANDLERS(CopyText, Close_Popup);
}

void GiftCardGuidePopup::onCreate() {
    Popup::onCreate();
    Instance = this;
}

void GiftCardGuidePopup::Show() {
    Popup::Show();
    nameOfCard->setText(data.giftCard_title);
    subTitle->setText(data.giftCard_subTitle);
    showPictureAt(data.giftCard_image, cardImage, placeholderImg);
}

void GiftCardGuidePopup::CopyText() {
    // What is copied is the label's text as it stands on the page, not a field of `data`.
    copyWithToast(*giftcard_Code, "GiftCard/Text copy");
}

void GiftCardGuidePopup::HidePopUp() {
    navigator().HidePopup(PopupName::GiftCardGuidePopup);
}

void GiftCardGuidePopup::Close_Popup() {
    // The click belongs to the button alone; HidePopUp closes without a sound.
    AudioManager::Instance()->ButtonClick();
    HidePopUp();
}
