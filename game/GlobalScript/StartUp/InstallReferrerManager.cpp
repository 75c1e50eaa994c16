/*
 * Stores a referral code in the preferences, taken from the install referrer service at start or
 * from a direct call; the age screen reads it there to claim the referral. Both ways write the
 * same key, so the later code wins.
 */
#include "game/GlobalScript/StartUp/InstallReferrerManager.h"

#include "engine/content/Register.h"
#include "engine/storage/Storage.h"
#include "game/Scripts/AdsManager/Analytics/MixPanelCoreEvents.h"
#include "game/Scripts/Generals/Player.h"
#include "platform/InstallReferrer.h"

COMPONENT(InstallReferrerManager, Component) {
    HANDLERS(ProcessReferralCode);
}

void InstallReferrerManager::onStart() {
    Log::info("Initialize");
    // The service is optional: without it the start goes on, and ProcessReferralCode can still
    // deliver a code.
    if (auto* plugin = world().findService<platform::InstallReferrer>())
        plugin->initialize({this, &InstallReferrerManager::onReferralValue});
    else
        Log::info("plugin instance null");
}

void InstallReferrerManager::onReferralValue(const std::string& referSource,
                                             const std::string& referCode) {
    Log::info("Install source: {}", referSource);
    // An empty answer leaves a code kept earlier in place.
    if (!referCode.empty())
        engine::preferences().setString(Modules::referCodeFromUrlKey, referCode);
}

void InstallReferrerManager::ProcessReferralCode(const std::string& code) {
    if (code.empty())
        return Log::info("referral code null");
    engine::preferences().setString(Modules::referCodeFromUrlKey, code);
    MixPanelCoreEvents::TrackReferralCodeUsed(code, Modules::userID);
}
