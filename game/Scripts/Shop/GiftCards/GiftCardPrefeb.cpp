/*
 * Draws one card on offer and decides how it may be bought. SetData copies the card's texts and
 * its number of ads, and showPrice picks the panel from the ads still to watch. A press on the buy
 * button either opens the purchase popup or offers an ad, and countWatchedAd then brings the tile
 * one step nearer to the purchase.
 */
#include "game/Scripts/Shop/GiftCards/GiftCardPrefeb.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Shop/GiftCards/BuyGiftCardPopup.h"
#include "game/Scripts/Shop/GiftCards/GiftCardGuidePopup.h"
#include "game/Scripts/Shop/WinnerWall/Winnerwall.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/RemotePicture.h"

COMPONENT(GiftCardPrefeb, Component) {
    REQUIRED(giftCard_Img, placeholder, name_txt, subTitle_txt, watchAD_CountTxt);
    REQUIRED(price_txt1, price_txt2, price_txt3, OnlyCoinPanel, SingleAdPanel, CoinAdPanel);
    HANDLERS(ClickOnInformation_BU, ClickOnBuy_BU);
}

void GiftCardPrefeb::SetData() {
    // Each price panel may be the one on view, so all three labels get the same cost.
    for (const Ref<Text>& price : {price_txt1, price_txt2, price_txt3})
        price->setText(Modules::FormatString(data.giftCard_cost));
    name_txt->setText(data.giftCard_title);
    subTitle_txt->setText(data.giftCard_subTitle);
    total_Ad_Count = data.watchAdds;
    showPrice();
    showPictureAt(data.giftCard_image, giftCard_Img, placeholder);
}

void GiftCardPrefeb::showPrice() {
    // With 3 ads asked and 1 watched, 2 remain and CoinAdPanel shows; at 1 it is SingleAdPanel,
    // and at 0 or below OnlyCoinPanel. Exactly one panel is on.
    const int remaining = total_Ad_Count - watch_Ad_Count;
    OnlyCoinPanel->setActive(remaining <= 0);
    SingleAdPanel->setActive(remaining == 1);
    CoinAdPanel->setActive(remaining > 1);
    watchAD_CountTxt->format("{}", remaining);
}

void GiftCardPrefeb::countWatchedAd() {
    ++watch_Ad_Count;
    IsAdBtnClicked = false;
    showPrice();
}

void GiftCardPrefeb::ClickOnInformation_BU() {
    AudioManager::Instance()->ButtonClick();
    GiftCardGuidePopup::Instance->data = data;
    navigator().ShowPopup(PopupName::GiftCardGuidePopup);
}

void GiftCardPrefeb::ClickOnBuy_BU() {
    constexpr int kAdSlot = 4;
    AudioManager::Instance()->ButtonClick();
    // Set before either path, so that the purchase popup has its card when it opens.
    BuyGiftCardPopup::Instance->cardId = data._id;
    if (watch_Ad_Count >= total_Ad_Count)
        return navigator().ShowPopup(PopupName::GiftCardBuyPopup);
    // Stays up until countWatchedAd or the second callback below lowers it.
    IsAdBtnClicked = true;
    AdManager::offer(Modules::isGiftCardAd, kAdSlot,
                     {&*Winnerwall::instance, &Winnerwall::countGiftCardAd},
                     {this, [this] { IsAdBtnClicked = false; }});
}
