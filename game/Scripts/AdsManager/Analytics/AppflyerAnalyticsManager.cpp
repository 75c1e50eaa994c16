/*
 * Turns game milestones into attribution events, with one shared run timer behind the game start
 * and game over events. The static senders end in send, which drops the event unless the build is
 * Live, while onStart starts the service in any build. Both game events also need an instance,
 * since the timer belongs to it.
 */
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/storage/Storage.h"
#include "game/GlobalScript/BuildConfigurator.h"

COMPONENT(AppflyerAnalyticsManager, Component) {}

void AppflyerAnalyticsManager::onCreate() {
    if (!instance) {
        instance = this;
        object().keepAcrossScenes();
    }
    service<platform::Attribution>().setDebugLogging(true);
}

// Each load of the shell brings another manager, and so another session; only the first is kept.
void AppflyerAnalyticsManager::onStart() {
    constexpr std::string_view kOpenedKey = "FIRST_OPEN";
    const AttributionSettings& keys = settings().attribution;
    service<platform::Attribution>().start(keys.appFlyerDevKey, keys.appFlyerAppID);
    // The stored key keeps the first-open event to one launch, whereas the session event goes out
    // on each start.
    if (!engine::preferences().has(kOpenedKey)) {
        engine::preferences().setString(kOpenedKey, "true");
        SendFirstTimeOpenEvent();
    }
    SendUserSessionEvent();
}

bool AppflyerAnalyticsManager::IsLive() {
    return BuildConfigurator::env() == BuildEnv::Live;
}

void AppflyerAnalyticsManager::SendGameStart(std::string_view type) {
    if (!IsLive() || !instance)
        return;
    instance->StartTimer();
    // StartTimer has just set the timer to 1, so a start event carries a timeSpent of "1".
    send(engine::toUpper(type) + "_GAME_START", {{"timeSpent", std::to_string(instance->timer)}});
}

void AppflyerAnalyticsManager::SendGameOver(std::string_view type) {
    if (!IsLive() || !instance)
        return;
    // Copied first, because StopTimer sets the timer back to 0.
    const int seconds = instance->timer;
    instance->StopTimer();
    send(engine::toUpper(type) + "_GAME_COMPLETE", {{"timeSpent", std::to_string(seconds)}});
}

void AppflyerAnalyticsManager::send(const std::string& event, platform::Properties extra) {
    if (!IsLive())
        return;
    extra.insert(extra.begin(), {"value", "1"});
    service<platform::Attribution>().send(event, extra);
}

void AppflyerAnalyticsManager::StartTimer() {
    // Stopping first prevents a second start from leaving two repeating calls that would both
    // count.
    StopTimer();
    timer = 1;
    invokeRepeating(&AppflyerAnalyticsManager::countSecond, 1, 1);
}

void AppflyerAnalyticsManager::StopTimer() {
    timer = 0;
    cancelInvokes();
}
