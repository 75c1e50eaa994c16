/*
 * Shows what is needed to redeem the card in data, and sizes the window to fit. Show reads data
 * once, so a change made afterwards appears only at the next show. Panels for details that are
 * empty are hidden first, and the height is measured after that.
 */
#include "game/Scripts/Shop/GiftCards/GiftCardDetailsPopup.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Shop/Rewards/PageParts.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/RemotePicture.h"
#include "platform/Browser.h"

namespace {

// The text is set even when the value is empty, so nothing of the previous card stays in the
// hidden panel.
void showDetail(Object& panel, Text& text, const std::string& value) {
    panel.setActive(!value.empty());
    text.setText(value);
}

} // namespace

COMPONENT(GiftCardDetailsPopup, UISystem::Popup) {
    REQUIRED(title, subTitle, code, cardNo, pin, giftCard_image, qrCode);
    REQUIRED(giftCardPlaceholder, QRPlaceholder, promoCodePanel, cardNoPanel, pinPanel, qrPanel);
    REQUIRED(content2, window, celebration);
    FIELDS(frameHeight);
    HANDLERS(Redeem_BU, Close_BU, CopyText);
}

void GiftCardDetailsPopup::onCreate() {
    Popup::onCreate();
    Instance = this;
}

void GiftCardDetailsPopup::Show() {
    Popup::Show();
    // Off at every show, so that it runs only if celebrate is called after it.
    celebration->setActive(false);
    title->setText(data.giftCard_title);
    subTitle->setText(data.giftCard_subTitle);
    showPictureAt(data.giftCard_image, giftCard_image, giftCardPlaceholder);
    showDetail(*promoCodePanel, *code, data.code);
    showDetail(*pinPanel, *pin, data.pin);
    showDetail(*cardNoPanel, *cardNo, data.cardNo);
    qrPanel->setActive(!data.qrCode.empty());
    showPictureAt(data.qrCode, qrCode, QRPlaceholder);
    // The panels switched on or off above change the height of content2; without this, the next
    // line could still read the size from before.
    engine::rebuildLayout(*content2);
    // Only the height follows the content: 600 with a frameHeight of 80 gives a window of 680, and
    // the width stays.
    window->setSize({window->size().x, content2->size().y + frameHeight});
}

void GiftCardDetailsPopup::celebrate() {
    celebration->setActive(true);
    AudioManager::Instance()->RewardSoundPlay();
}

void GiftCardDetailsPopup::Redeem_BU() {
    AudioManager::Instance()->ButtonClick();
    platform::openUrl(data.redeemUrl);
}

void GiftCardDetailsPopup::Close_BU() {
    AudioManager::Instance()->ButtonClick();
    navigator().HidePopup(PopupName::GiftCardDetailsPopup);
}

void GiftCardDetailsPopup::CopyText(const std::string& textName) {
    AudioManager::Instance()->ButtonClick();
    // The name is looked up under content2, so it must be that of an object there that has a Text.
    copyWithToast(*content2->find(textName)->get<Text>(), "GiftCard/Text Copied");
}
