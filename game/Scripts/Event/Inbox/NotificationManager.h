#pragma once

#include "game/Prelude.h"

namespace platform {
struct PushMessage;
}

/// Connects the game to the phone's push service, anew with every load of the shell. It keeps the
/// push token in the preferences, where every sign-in and auto-login finds it, shows each message
/// as a notification, and passes on the match invitations among them.
class NotificationManager final : public Component {
public:
    void onCreate() override;
    void onFocus(bool hasFocus) override;

    static std::string GetFCMToken();

private:
    void onDependenciesChecked(const std::string& problem);
    void GetTokenAsync();
    void renewToken();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);
    static void SendNotificationWithoutImage(const platform::PushMessage& message);
};
