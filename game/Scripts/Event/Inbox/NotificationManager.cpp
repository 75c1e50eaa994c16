#include "game/Scripts/Event/Inbox/NotificationManager.h"

#include "engine/content/Register.h"
#include "engine/storage/Storage.h"
#include "game/GlobalScript/GameData.h"
#include "game/Scripts/Generals/Player.h"
#include "platform/PushMessaging.h"

using platform::PushMessaging;

COMPONENT(NotificationManager, Component) {}

void NotificationManager::onCreate() {
    service<PushMessaging>().checkDependencies({this, &NotificationManager::onDependenciesChecked});
}

std::string NotificationManager::GetFCMToken() {
    return engine::preferences().getString(GameData::kPushTokenKey);
}

void NotificationManager::onDependenciesChecked(const std::string& problem) {
    if (!problem.empty())
        return Log::error("Push messages are not available: {}", problem);
    GetTokenAsync();
    Log::info("FCM Available to use!");
    service<PushMessaging>().tokenReceived.listen(this, &NotificationManager::OnTokenReceived);
}

void NotificationManager::GetTokenAsync() {
    const auto onToken = [this](const std::optional<std::string>& token) {
        if (token)
            OnTokenReceived(*token);
        else
            Log::error("<size=16> <color=yellow> Failed to get FCM token.</color> </size>");
    };
    service<PushMessaging>().requestToken({this, onToken});
}

void NotificationManager::OnTokenReceived(const std::string& token) {
    Log::info("A push token was received");
    engine::preferences().setString(GameData::kPushTokenKey, token);
    Modules::isFCMTokenGet = true;
}
