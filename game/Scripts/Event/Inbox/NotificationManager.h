#pragma once

#include "game/Prelude.h"

/// Connects the game to the phone's push service, anew with every load of the shell. It keeps the
/// push token in the preferences, where every sign-in and auto-login finds it.
class NotificationManager final : public Component {
public:
    void onCreate() override;

    static std::string GetFCMToken();

private:
    void onDependenciesChecked(const std::string& problem);
    void GetTokenAsync();
    void OnTokenReceived(const std::string& token);
};
