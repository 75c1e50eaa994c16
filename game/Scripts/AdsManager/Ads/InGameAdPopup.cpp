/*
 * Trades watched ads for shields while the run stands still. Show stops time and resets the ad
 * count, each offer button passes its own flag and handler through askForAd, and grantAndResume
 * closes the popup, starts the countdown and books the shields. The two-ad offer gives nothing
 * until the second ad, for which the button has to be pressed again.
 */
#include "game/Scripts/AdsManager/Ads/InGameAdPopup.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/AdsManager/Ads/AdReports.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Popups/CountDownPopup.h"

namespace Trevanto {
namespace {

constexpr int kShieldsForOneAd = 5;
constexpr int kShieldsForTwoAds = 10;
constexpr int kFirstSlot = 9;
constexpr int kSlots = 2;

} // namespace

COMPONENT(InGameAdPopup, UISystem::Popup) {
    REQUIRED(adCountText);
    HANDLERS(OnSingleAdBtnClick, OnDoubleAdBtnClick, OnCloseBtnClick);
}

void InGameAdPopup::Show() {
    Popup::Show();
    Time::setScale(0);
    adCountText->setText("2");
    adWatched = 0;
}

void InGameAdPopup::OnSingleAdBtnClick() {
    Log::info("OnSingleAdBtnClick");
    askForAd(Modules::isGameplayAd, &InGameAdPopup::OnSingleAdWatched);
}

void InGameAdPopup::OnDoubleAdBtnClick() {
    Log::info("OnDoubleAdBtnClick");
    askForAd(Modules::isGameplay2Ad, &InGameAdPopup::OnDoubleAdWatched);
}

void InGameAdPopup::OnCloseBtnClick() {
    Hide();
    CountDownPopup::Instance->StartCountDown();
}

void InGameAdPopup::askForAd(bool& flag, void (InGameAdPopup::*onWatched)()) {
    // Raised before the offer, because without a ready ad the offer lowers it again through
    // endWithoutReward before returning; raised afterwards, it would stay up.
    AdManager::IsAdvertisementOutOffFocus = true;
    AdManager::offer(flag, Random::range(kFirstSlot, kFirstSlot + kSlots), {this, onWatched});
}

void InGameAdPopup::OnSingleAdWatched() {
    Log::info("OnSingleAdWatched");
    grantAndResume(kShieldsForOneAd);
}

void InGameAdPopup::OnDoubleAdWatched() {
    Log::info("OnDoubleAdWatched");
    // The first ad makes the count 1, so the popup stays and asks for one more; the second makes
    // it 2 and pays.
    if (++adWatched > 1)
        return grantAndResume(kShieldsForTwoAds);
    Time::setScale(0);
    adCountText->setText("1");
    AdReports::sendWatchReport();
}

void InGameAdPopup::grantAndResume(int shields) {
    OnCloseBtnClick();
    // The three counters and the report take the same amount, so one ad adds 5 to each.
    Modules::shieldCollectedfromAds += shields;
    Modules::totalShieldCollected += shields;
    Modules::totalShields += shields;
    AdReports::sendAdsReward({.ads_in = Ads::in_game, .shield = shields});
}

} // namespace Trevanto
