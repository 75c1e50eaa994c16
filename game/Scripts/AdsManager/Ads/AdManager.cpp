/*
 * Keeps rewarded ads loaded in slots, shows them and notes whether the player earned the reward.
 * onCreate picks the unit ids and initialises the ad service; LoadingAds waits for that and fills
 * the slots, and an ad that opens or fails to show has its slot loaded again. The reward callback
 * only raises isRewardGranted, and the closed event then chooses between ProvideReward and
 * endWithoutReward. The interstitial ad lives outside the slots and is reloaded by its own
 * handlers.
 */
#include "game/Scripts/AdsManager/Ads/AdManager.h"

#include "engine/content/Register.h"
#include "game/GlobalScript/BuildConfigurator.h"
#include "game/UISystem/SingletonBehaviour.h"
#include "game/UISystem/ViewController.h"

#include <random>

using platform::Ads;

namespace {

constexpr size_t kUnitCount = 11;
constexpr int kMostRetries = 11;

/// Not from the game's random source: loading an ad must not change a seeded run.
std::map<std::string, std::string> requestExtras() {
    static engine::RandomSource source(std::random_device{}());
    // Two 64-bit draws give 32 hex digits. The precisions cut them into groups of 8, 4, 4 and 4,
    // and the last 12 follow from position 20, which is the layout of a UUID.
    const std::string digits = fmt::format("{:016x}{:016x}", source.next(), source.next());
    return {{"request_id", fmt::format("{:.8}-{:.4}-{:.4}-{:.4}-{}", digits, digits.substr(8),
                                       digits.substr(12), digits.substr(16), digits.substr(20))}};
}

// A null pointer stands for a slot that is empty, loading or failed.
bool isReady(const std::shared_ptr<platform::Ad>& ad) {
    return ad && ad->canShow();
}

} // namespace

COMPONENT(AdManager, Component) {
    HANDLERS(OnButtonClick);
}

void AdManager::onCreate() {
    if (!claimInstance(Instance, *this))
        return;
    const AdSettings& ads = settings().ads;
    // Outside a Live build, eleven slots share the one test unit.
    adRewardIds = BuildConfigurator::env() == BuildEnv::Live
                      ? ads.rewardedIds
                      : std::vector(kUnitCount, ads.testRewardedId);
    // An id's position is its slot, so ids beyond the fifteen slots are dropped to keep the array
    // index in range. With eleven ids, slots 11 to 14 stay empty.
    adRewardIds.resize(std::min<size_t>(adRewardIds.size(), kSlotCount));
    Log::info("ad reward is count {}", adRewardIds.size());
    InitialiseMobileAds();
}

void AdManager::onDestroy() {
    admobinterstitialAd = nullptr;
    admobrewardedAds = {};
    Log::info("All ads were destroyed!");
}

void AdManager::InitialiseMobileAds() {
    // showNoAd comes here again, and a flag still raised from the first time would let LoadingAds
    // pass before the service has answered.
    isMobileAdsInitialised = false;
    service<Ads>().initialize({this, &AdManager::onAdsReady});
    start(LoadingAds());
}

void AdManager::onAdsReady(const Ads::AdapterStates& adapters) {
    Ads& ads = service<Ads>();
    ads.setConsent(1, "consent", "true");
    for (const auto& [name, isUsable] : adapters)
        Log::info("Adapter: {}{}", name, isUsable ? " is initialized." : " not ready.");
    ads.setConsent(2, "gdpr", "non-behavioural");
    ads.setConsent(2, "ccpa", "opt-in-sale");
    ads.setConsent(3, "gdpr.consent", "true");
    ads.setConsent(3, "privacy.consent", "true");
    // Raised last, so that the consent values are handed over before LoadingAds asks for the first
    // ad.
    isMobileAdsInitialised = true;
}

Routine AdManager::LoadingAds() {
    co_await waitUntil([this] { return isMobileAdsInitialised; });
    // Loads only if all the slots are empty, so that a repeated initialisation does not throw away
    // ads that have arrived.
    if (std::ranges::count(admobrewardedAds, nullptr) == kSlotCount)
        LoadAllRewardedAds();
}

void AdManager::LoadAllRewardedAds() {
    for (int slot = 0; slot < int(adRewardIds.size()); ++slot)
        LoadAdmobRewardedAd(slot);
}

void AdManager::LoadAdmobRewardedAd(int slot) {
    Log::info("Loading the rewarded ad.");
    // Emptied before the request, so that a used ad can't be picked while its successor loads.
    admobrewardedAds[slot] = nullptr;
    const auto onLoaded = [this, slot](Ad ad, const std::string& error) {
        if (!ad) {
            Log::info("Rewarded ad failed to load an ad with error : {}", error);
            start(LoadAdWithDelay(slot));
            return;
        }
        Log::info("Rewarded ad loaded with response : ");
        // The handlers go on before the ad enters its slot, so an ad found there already reports
        // its opening and closing.
        RegisterRewardEventHandlers(*ad, slot);
        admobrewardedAds[slot] = std::move(ad);
    };
    service<Ads>().load(Ads::Format::Rewarded, adRewardIds[slot], requestExtras(),
                        {this, onLoaded});
}

Routine AdManager::LoadAdWithDelay(int slot) {
    // The eleven retries are for all slots together: if one slot uses ten, a single one is left
    // for the rest. The count starts again when a rewarded ad opens or fails to show.
    if (loadTryCount >= kMostRetries) {
        Log::warning("can't load ad more");
        co_return;
    }
    Log::info("load try count: {}", ++loadTryCount);
    co_await waitSeconds(float(Random::range(2, 6)));
    LoadAdmobRewardedAd(slot);
}

void AdManager::RegisterRewardEventHandlers(platform::Ad& ad, int slot) {
    const auto reload = [this, slot] {
        loadTryCount = 0;
        LoadAdmobRewardedAd(slot);
    };
    // The next ad for the slot starts loading while the player still watches this one.
    ad.opened.listen(this, reload);
    ad.closed.listen(this, [this] {
        // The reward must have raised the flag before the ad closes. The exchange lowers it again,
        // or the next ad would pay even when closed early.
        if (std::exchange(isRewardGranted, false))
            start(ProvideReward());
        else
            endWithoutReward();
    });
    ad.failedToShow.listen(this, [this, reload](const std::string&) {
        reload();
        endWithoutReward();
    });
    logEventsOf(ad, "Rewarded ad");
    ad.paid.listen(this, [](auto&&...) { Log::info("yes reward is paid"); });
}

void AdManager::logEventsOf(platform::Ad& ad, const std::string& kind) {
    // The returned listener keeps `what` as a bare pointer, so it must outlive the ad, as these
    // literals do.
    const auto say = [kind](const char* what) { return [=] { Log::info("{} {}", kind, what); }; };
    ad.impressionRecorded.listen(this, say("recorded an impression."));
    ad.clicked.listen(this, say("was clicked."));
    ad.opened.listen(this, say("full screen content opened."));
    ad.closed.listen(this, say("full screen content closed."));
    ad.paid.listen(this, [kind](std::int64_t micros, const std::string& currency) {
        Log::info("{} paid {} {}.", kind, micros, currency);
    });
    ad.failedToShow.listen(this, [kind](const std::string& error) {
        Log::error("{} failed to open full screen content with error : {}", kind, error);
    });
}

void AdManager::ShowAdmobRewardedAd(int index) {
    Log::info("ad requested: {} of {}", index, kSlotCount);
    // at() throws for an index outside the fifteen slots; a negative one turns into a huge size_t
    // and throws too.
    if (isReady(admobrewardedAds.at(size_t(index))))
        return show(index);
    Log::info("ad not available of requested id");
    // Any slot will do, because the payment follows the raised placement flag and not the slot. If
    // slot 9 is empty while 2 and 4 are ready, slot 2 is shown.
    const auto any = std::ranges::find_if(admobrewardedAds, isReady);
    if (any == admobrewardedAds.end())
        showNoAd();
    else
        show(int(any - admobrewardedAds.begin()));
}

void AdManager::show(int slot) {
    Log::info("showing ad of {}", slot);
    // The copy holds the ad during the call, since an event fired within it may reload the slot
    // and drop the slot's own pointer.
    Ad(admobrewardedAds[slot])
        ->show({this, [this](const std::string& type, int amount) {
                    Log::info("Rewarded ad rewarded the user. Type: {}, amount: {}.", type, amount);
                    IsAdvertisementOutOffFocus = false;
                    isRewardGranted = true;
                }});
}

void AdManager::showNoAd() {
    // No ad is ready here, and LoadingAds reloads only when it finds every slot empty, so the ones
    // that can't be shown are dropped too.
    admobrewardedAds = {};
    InitialiseMobileAds();
    if (isSaveme || Modules::isGameplayAd)
        Log::info("save me");
    endWithoutReward();
    navigator().ShowPopup(PopupName::NoAdsPopup);
}

void AdManager::LoadAdmobInterstitialAd() {
    admobinterstitialAd = nullptr;
    Log::info("Loading the interstitial ad.");
    // A failed load leaves the pointer null and starts no retry, unlike the rewarded slots.
    const auto onLoaded = [this](const Ad& ad, const std::string&) {
        admobinterstitialAd = ad;
        if (ad)
            RegisterFulladEventHandlers(*ad);
    };
    service<Ads>().load(Ads::Format::Interstitial, settings().ads.interstitialId, requestExtras(),
                        {this, onLoaded});
}

void AdManager::RegisterFulladEventHandlers(platform::Ad& ad) {
    logEventsOf(ad, "Interstitial ad");
    ad.closed.listen(this, &AdManager::LoadAdmobInterstitialAd);
    ad.failedToShow.listen(this, [this](const std::string&) { LoadAdmobInterstitialAd(); });
}

void AdManager::ShowAdmobInterstitialAd() {
    if (isReady(admobinterstitialAd))
        Ad(admobinterstitialAd)->show({});
    else
        Log::error("Interstitial ad is not ready yet.");
}
