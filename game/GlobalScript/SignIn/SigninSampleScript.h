#pragma once

#include "game/GlobalScript/SignIn/SignInRoad.h"
#include "platform/GoogleSignIn.h"

namespace SignInSample {

/// Signs the player in with a Google account.
class SigninSampleScript final : public SignInRoad {
public:
    static inline Ref<SigninSampleScript> instance;

    SigninSampleScript() : SignInRoad(LoginType::google) {}

    void onCreate() override { instance = this; }

    void OnSignIn();
    void OnSignOut();
    void OnDisconnect();
    void OnSignInSilently();
    void OnGamesSignIn();

private:
    void OnAuthenticationFinished(const platform::GoogleSignIn::Result& result);
    void AddStatusText(std::string line);

    std::vector<std::string> messages; ///< The last few status lines.
};

} // namespace SignInSample
