#pragma once

#include "game/GlobalScript/SignIn/SignInRoad.h"
#include "platform/AppleSignIn.h"

/// Signs the player in with an Apple ID. Apple gives the e-mail only once, so it is kept in the
/// preferences, with the user that it belongs to; both survive a logout.
class AppleLoginManager final : public SignInRoad {
public:
    static constexpr std::string_view kUserIdKey = "AppleUserId";
    static constexpr std::string_view kEmailKey = "AppleEmailId";
    /// What the e-mail reads as until Apple has given one.
    static constexpr std::string_view kNoEmail = "Empty";

    Ref<Canvas> loadingCanvs;

    AppleLoginManager() : SignInRoad(LoginType::apple) {}

    void signinwithapple();

    static std::string GenerateRandomString(int length);
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

private:
    using Credential = platform::AppleSignIn::Credential;

    void SignInWithApple();
    void onCredential(const Credential& credential, const std::string& rawNonce);
    void logInStoredUser(bool withDeviceId);
    void onLoginEnded() override;
};
