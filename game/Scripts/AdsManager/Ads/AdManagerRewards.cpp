/*
 * Connects the outcome of an ad with the page that asked for it. offer files the page's callbacks
 * under the address of its placement flag, raises the flag and requests an ad; afterwards the two
 * tables are searched for raised flags to find whom to call. ProvideReward searches one table at
 * once and the other after a pause, while endWithoutReward goes through both.
 */
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/AdsManager/Ads/AdReports.h"
#include "game/Scripts/AdsManager/Analytics/MixPanelCoreEvents.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"

namespace {

/// When the watch report goes out, measured against the page's handler.
enum class Report { None, Before, After };

// The flag is held by reference because its address is the key into askers_. A flag given to offer
// must stand in one of the tables below, or neither outcome reaches its page.
struct Placement {
    bool& flag;
    const char* location = ""; ///< As analytics knows it, spelling and all.
    Report report = Report::None;
};

using namespace Modules;

/// Of each list, one ad pays only the first placement whose flag is raised.
const Placement kPaidAtOnce[] = {
    {isGameplayAd, "GamePlayAd"},
    {isGameplay2Ad, "GamePlayAd"},
    {isScratchCardAd, "Scratch Card ad"},
};
const Placement kPaidAfterThePause[] = {
    {AdManager::isSaveme, "Reborn"},
    {IsDoubleTheCoins, "Double the Coins", Report::After},
    {isWatchOutfitAd, "OutFit UnlockAd", Report::Before},
    {isSpinWheelAd, "Spin Wheel Ad", Report::After},
    {isClEnvAd, "Candy land environment Unlocked", Report::Before},
    {isSpEnvAd, "Steam Punk Evironment Unlocked", Report::Before},
    {isTokyoEnvAd, "Tokyo Environment Unlocked", Report::Before},
    {isWWEnvAd, "Winter Wonder Land environment Unlocked", Report::Before},
    {isDreamEnvAd, "Dream Environment Unlocked", Report::Before},
    {isGiftCardAd, "Gift card Ads", Report::Before},
    {isEventUnlockAd, "Event Unlocked Ad"},
    {isEventScoreAd, "Event Continue score"},
    {isShopItemAd, "Shop Item Ad"},
    {isShopMystryBoxAd, "Shop Mystry Box ad"},
    {isAdScreenReward, "Adwall Ads"},
};

void pay(const Placement& placement, const Callback<>& onPaid) {
    MixPanelCoreEvents::TrackAdWatched(placement.location);
    if (placement.report == Report::Before)
        AdReports::sendWatchReport();
    onPaid();
    if (placement.report == Report::After)
        AdReports::sendWatchReport();
}

} // namespace

void AdManager::offer(bool& flag, int slot, Callback<> onPaid, Callback<> onUnpaid) {
    // Filed before the ad is requested: when no ad is ready, the request calls endWithoutReward,
    // and with it onUnpaid, before it returns.
    Instance->askers_[&flag] = {std::move(onPaid), std::move(onUnpaid)};
    flag = true;
    Instance->ShowAdmobRewardedAd(slot);
}

Routine AdManager::ProvideReward() {
    constexpr float kPause = 0.3f;
    Log::info("provide reward");
    // The passes are independent, so one ad can pay a placement from each table.
    payFirstRaised(false);
    co_await waitSeconds(kPause);
    payFirstRaised(true);
}

void AdManager::payFirstRaised(bool isAfterThePause) {
    using List = std::span<const Placement>;
    for (const Placement& each : isAfterThePause ? List(kPaidAfterThePause) : List(kPaidAtOnce)) {
        // The flag is lowered and the callback copied before the page is called, so the page may
        // offer another ad under the same flag, which raises it again and replaces its entry in
        // askers_. A raised flag without an onPaid is lowered and the search goes on.
        const bool wasRaised = std::exchange(each.flag, false);
        const Callback<> onPaid = askers_[&each.flag].onPaid;
        if (wasRaised && onPaid)
            return pay(each, onPaid);
    }
}

// A flag left raised would have the next ad pay the wrong page.
void AdManager::endWithoutReward() {
    IsAdvertisementOutOffFocus = false;
    for (const auto list : {std::span<const Placement>(kPaidAtOnce), {kPaidAfterThePause}})
        for (const Placement& each : list)
            if (std::exchange(each.flag, false))
                Callback(askers_[&each.flag].onUnpaid)();
}

void AdManager::DoubleScore() {
    // Truncated before doubling, so that the result is whole: 10.9 becomes 20, not 21.8.
    scorePlayer = std::trunc(scorePlayer) * 2;
    HandleGameOver();
}
