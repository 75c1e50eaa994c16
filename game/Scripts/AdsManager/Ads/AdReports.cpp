/*
 * Sends the ad reports and keeps the device's marks of claimed offers. The plain reports only log
 * their answer, while an accepted scratch-card unlock may reload the reward screen and an accepted
 * claim refreshes the wallet. Those two read AdManager::adReward_id when they are called, so it
 * has to be set before. The marks share the preferences with the game's own keys, which is why
 * each access asks isOwnKey first.
 */
#include "game/Scripts/AdsManager/Ads/AdReports.h"

#include "engine/core/Strings.h"
#include "engine/storage/Storage.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/UISystem/ViewController.h"

using namespace Trevanto;

namespace AdReports {
namespace {

// kKeys are compared whole, but a word of kFamilies reserves each key that begins with it:
// SaveSlot is refused because of Save, while Tokens passes, since only Token itself is listed.
bool isOwnKey(std::string_view key) {
    constexpr std::string_view kKeys =
        "Token FCM_Token AppleUserId AppleEmailId ReferCodeFromUrl EventData Sound Music "
        "backgroound SkinTone SkinCount outfitadCount IsPlayFirstTime IsWellComeBonus "
        "IsOpenedFirstTime FIRST_OPEN RatePop SelectedLanguage DefultLanguage UpperClothes "
        "LowerClothes Shoes Hats Eyeware GirlOutfit BoyOutfit GirlHat BoyHat";
    constexpr std::string_view kFamilies = "Save GetSkis GetKey NetworkName GameTheme CodeCountry";
    const auto begins = [&](std::string_view family) { return key.starts_with(family); };
    return key.empty() || key.ends_with("BundleInfo") ||
           std::ranges::count(engine::words(kKeys), key) > 0 ||
           std::ranges::any_of(engine::words(kFamilies), begins);
}

} // namespace

void sendWatchReport() {
    api().AdWatched({"", "true"}, api().logOnly("Success"), api().logOnly("Failed"));
}

void sendScratchReport() {
    const auto onScratchBundleUnlockSuccess = [](const std::string& reply) {
        if (isAccepted(reply) && navigator().currentScreenName == ScreenName::RewardScreen)
            navigator().ChangeScreen(ScreenName::RewardScreen);
    };
    api().AdWatched({"", "false", AdManager::adReward_id, "true"},
                    {&navigator(), onScratchBundleUnlockSuccess}, api().logOnly("Failed"));
}

void sendAdsReward(const AdsIn& reward) {
    api().ClaimAdRewards(reward, api().logOnly("Success"), api().logOnly("Failed"));
}

void claimAdsReward(const OnRefreshed& then, const OnReply& onAnswered) {
    // Both callbacks are captured by value, because the reply can come after the caller's own
    // objects are gone.
    const auto onSuccessClaimAdscreenReward = [=](const std::string& reply) {
        onAnswered(reply);
        if (isAccepted(reply))
            refreshWallet(then, api().logOnly("msg:"));
    };
    api().AdWatched({AdManager::adReward_id, "false"}, {&api(), onSuccessClaimAdscreenReward},
                    onAnswered ? onAnswered : api().logOnly("msg:"));
    // Marked without waiting for the reply. A failed claim keeps its mark unless the caller takes
    // it off with setOfferClaimed.
    setOfferClaimed(AdManager::adReward_id, true);
}

bool isOfferClaimed(const std::string& id) {
    return !isOwnKey(id) && engine::preferences().getInt(id) == 1;
}

void setOfferClaimed(const std::string& id, bool isClaimed) {
    if (isOwnKey(id))
        return;
    if (isClaimed)
        engine::preferences().setInt(id, 1);
    else
        engine::preferences().remove(id);
}

} // namespace AdReports
