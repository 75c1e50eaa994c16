/*
 * Sets up notifications and push messages, and stores the push token. Creation asks for
 * permission, registers the channel and has the push dependencies checked; only when that check
 * finds no problem are a token requested and messages listened for. Requested tokens and those the
 * service sends by itself both end in OnTokenReceived. An arriving message may carry an invitation
 * for ChallangeNotification, and its visible part is posted separately.
 */
#include "game/Scripts/Event/Inbox/NotificationManager.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/storage/Storage.h"
#include "game/GlobalScript/GameData.h"
#include "game/Scripts/Event/Settings/SignOut.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/MultiPlayer/Entry/ChallangeNotification.h"
#include "platform/Notifications.h"
#include "platform/PushMessaging.h"

using platform::Notifications, platform::PushMessaging;

namespace {

constexpr const char* kChannel = "channel_id";

void takeInvitation(const std::string& data) {
    // The JSON arrives with its quotes escaped, so the backslashes are removed before parsing:
    // {\"a\":1} becomes {"a":1}.
    const auto json = engine::Json::parseOrNull(engine::replaceAll(data, "\\", ""));
    const auto invite = SocketController::isOfUse(SocketEvents::challengeInvitation, json)
                            ? SocketController::read<ChallangeInvite>(json)
                            : std::nullopt;
    // Data that is not a usable invitation is dropped silently, as a push may carry other things.
    if (!invite)
        return;
    // The invitation is handed over before the flag goes up, so whoever sees the flag finds the
    // message in place.
    ChallangeNotification::instance->SetMessage(*invite);
    Modules::isChalangenotification = true;
    // The connection may have opened since the push was sent, and would not look again.
    if (SocketController::isConnected)
        ChallangeNotification::ShowWhenPossible();
}

} // namespace

COMPONENT(NotificationManager, Component) {}

void NotificationManager::onCreate() {
    Log::info("<color=yellow> <size=16> Requesting notification permission on Android </size> "
              "</color> ");
    service<Notifications>().requestPermission();
    // Newer Android versions drop a notification whose channel is not registered, so this comes
    // before messages can arrive.
    service<Notifications>().registerChannel(
        {kChannel, "Default Channel", "Generic notifications"});
    service<PushMessaging>().checkDependencies({this, &NotificationManager::onDependenciesChecked});
}

void NotificationManager::onFocus(bool hasFocus) {
    // Coming back to the game clears the notifications it has posted, tapped or not.
    if (hasFocus)
        service<Notifications>().clearShown();
}

std::string NotificationManager::GetFCMToken() {
    return engine::preferences().getString(GameData::kPushTokenKey);
}

void NotificationManager::onDependenciesChecked(const std::string& problem) {
    // An empty text means that the check passed. On a problem nothing below is connected, so a
    // later sign-out does not ask for a token either.
    if (!problem.empty())
        return Log::error("Push messages are not available: {}", problem);
    GetTokenAsync();
    Log::info("FCM Available to use!");
    service<PushMessaging>().tokenReceived.listen(this, &NotificationManager::OnTokenReceived);
    service<PushMessaging>().onMessage = {this, &NotificationManager::OnMessageReceived};
    Trevanto::onSignedOut.listen(this, &NotificationManager::renewToken);
}

// A sign-out empties the preferences, and the token goes with them.
void NotificationManager::renewToken() {
    // The flag goes down before the request, since the answer comes later; if no token arrives, it
    // stays down.
    Modules::isFCMTokenGet = false;
    GetTokenAsync();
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
    // Raised only after the token is stored, so the flag means that GetFCMToken has one to give.
    Modules::isFCMTokenGet = true;
}

void NotificationManager::OnMessageReceived(const platform::PushMessage& message) {
    Log::info("Received a new message from: {}", message.From);
    // Only the value of the first data pair is looked at, whatever its key.
    if (message.data.empty())
        Log::info("notification is null");
    else
        takeInvitation(message.data.front().second);
    SendNotificationWithoutImage(message);
}

void NotificationManager::SendNotificationWithoutImage(const platform::PushMessage& message) {
    // A message with data alone posts nothing. The others are posted even while the game is in
    // front, whether or not an invitation was found.
    if (message.notification)
        service<Notifications>().post({.title = message.notification->title,
                                       .text = message.notification->body,
                                       .channel = kChannel,
                                       .bigText = true,
                                       .showInForeground = true});
}
