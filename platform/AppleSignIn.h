#pragma once

#include "engine/scene/Callback.h"

#include <string>

namespace platform {

/// Sign in with Apple, and the authentication service that confirms its credentials. Results
/// arrive on the main thread, never inside the call.
class AppleSignIn {
public:
    struct Credential {
        std::string userId;
        bool isAppleId = true; ///< Only such a credential has the members below.
        std::string email;     ///< May be empty after an account's first sign-in.
        std::string identityToken;
        std::string authorizationCode;
    };

    virtual ~AppleSignIn() = default;

    virtual bool isSupported() const = 0;

    /// Asks for the full name and the e-mail. An error comes as its code's name and its text.
    virtual void logIn(const std::string& hashedNonce,
                       engine::Callback<const Credential&> onCredential,
                       engine::Callback<const std::string&> onError) = 0;

    /// Has the authentication service check that the credential was issued for this nonce.
    virtual void confirm(const Credential& credential, const std::string& rawNonce,
                         engine::Callback<bool> onResult) = 0;
};

} // namespace platform
