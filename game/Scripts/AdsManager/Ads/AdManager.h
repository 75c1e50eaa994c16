#pragma once

#include "game/Prelude.h"
#include "game/Scripts/Generals/AdPlacements.h"
#include "platform/Ads.h"

/// Shows rewarded ads for every page, from a row of slots that it keeps loaded, and hands each
/// reward to the page that asked. It is kept across scenes. A page asks like this:
///
///     AdManager::offer(Modules::isSpinWheelAd, kSlot, {this, &SpinWheelPopup::OnAdWatched});
///
/// The dispatcher (AdManagerRewards.cpp) sends the analytics event and the watch report.
class AdManager final : public Component {
public:
    static constexpr int kSlotCount = 15;

    static inline Ref<AdManager> Instance;
    static inline bool isSaveme = false;                   ///< The revive popup's placement flag.
    static inline bool IsAdvertisementOutOffFocus = false; ///< Losing focus must not pause the run.
    /// The ad-wall offer, wonder box or scratch-card bundle that the pending ad or claim is for.
    static inline std::string adReward_id;

    void onCreate() override;
    void onDestroy() override;

    /// Raises a placement's flag and shows an ad. `onPaid` is the page's branch of the dispatcher.
    /// `onUnpaid` hears of an ad that is closed early, fails or is missing.
    static void offer(bool& flag, int slot, Callback<> onPaid, Callback<> onUnpaid = {});

    /// The slot's ad, else any that is ready, else the no-ad popup.
    void ShowAdmobRewardedAd(int index);

    void LoadAdmobInterstitialAd();
    void ShowAdmobInterstitialAd();
    void OnButtonClick() { service<platform::Ads>().openInspector(); }
    static void DoubleScore();

private:
    using Ad = std::shared_ptr<platform::Ad>;
    struct Asker {
        Callback<> onPaid, onUnpaid;
    };

    void InitialiseMobileAds();
    void onAdsReady(const platform::Ads::AdapterStates& adapters);
    Routine LoadingAds();
    void LoadAllRewardedAds();
    void LoadAdmobRewardedAd(int slot);
    Routine LoadAdWithDelay(int slot);
    void RegisterRewardEventHandlers(platform::Ad& ad, int slot);
    void RegisterFulladEventHandlers(platform::Ad& ad);
    void logEventsOf(platform::Ad& ad, const std::string& kind);
    void show(int slot);
    void showNoAd();

    Routine ProvideReward();
    void payFirstRaised(bool isAfterThePause);
    void endWithoutReward();

    bool isMobileAdsInitialised = false;
    std::vector<std::string> adRewardIds;
    std::array<Ad, kSlotCount> admobrewardedAds;
    Ad admobinterstitialAd;
    int loadTryCount = 0; ///< Shared by all slots.
    bool isRewardGranted = false;
    std::map<const bool*, Asker> askers_; ///< By placement flag.
};
