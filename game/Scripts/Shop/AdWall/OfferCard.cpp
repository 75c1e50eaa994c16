/*
 * Fills a card of the ad wall from one offer and, on a tap, plays an ad for it. The rewards go
 * into the slots at show, are read back from there at the tap, and travel with the offer's id to
 * the wall's ShowPanel. The wall also runs the countdown, so AdsChooseScreen::Instance must be set
 * before a card is shown.
 */
#include "game/Scripts/Shop/AdWall/OfferCard.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/Shop/AdWall/AdsChooseScreen.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Popups/GlobalErrorPopup.h"
#include "game/UISystem/Utilities/Countdown.h"

COMPONENT(OfferCard, Component) {
    REQUIRED(bgImg, differentColors, slots, offered, claimed, timerTxt, timerImg, tick);
    FIELDS(timerOffset, claimedTitle);
    HANDLERS(ShowAds);
}

void OfferCard::show(const AdsDataData& offer, size_t position) {
    offer_ = offer;
    // The colours start over after the last: with three of them, position 4 takes index 1.
    bgImg->color = differentColors[position % differentColors.size()];
    showRewards(slots, offer.rewards());
    setClaimed(offer.reward_claimed);
    AdsChooseScreen::Instance->TimerAvailble(*timerTxt, offer);
    if (timerOffset == 0)
        return;
    const float side = position % 2 == 0 ? -1 : 1;
    timerImg->setAnchoredPosition({side * timerOffset, timerImg->anchoredPosition().y});
    // The tick's x is multiplied, not set, so this counts on a tick that still stands where the
    // template put it.
    tick->setAnchoredPosition(tick->anchoredPosition() * Vec2(-side, 1));
}

void OfferCard::setClaimed(bool isClaimed) {
    offer_.reward_claimed = isClaimed;
    offered->setActive(!isClaimed);
    claimed->setActive(isClaimed);
}

// The wall owns the callback, because the card may be rebuilt while the ad plays.
void OfferCard::ShowAds() {
    constexpr int kAdSlot = 3;
    AudioManager::Instance()->ButtonClick();
    if (offer_.reward_claimed)
        return GlobalErrorPopup::Raise(
            LocalizationManager::FindKeyEntry("Ads_Screen/Ad Reward already claimed"),
            claimedTitle);
    const std::vector<ShownReward> rewards = shownBy(slots);
    AdsChooseScreen* wall = &*AdsChooseScreen::Instance;
    const auto claim = [=, offerId = id()] { wall->ShowPanel(offerId, rewards); };
    AdManager::offer(Modules::isAdScreenReward, kAdSlot, {wall, claim});
}
