#pragma once

#include "engine/scene/Callback.h"

#include <string>

namespace platform {

/// The phone's Google sign-in. Results arrive on the main thread, never inside the call.
class GoogleSignIn {
public:
    struct Configuration {
        std::string webClientId;
        bool requestIdToken = false;
        bool requestEmail = false;
        bool useGameSignIn = false;
    };

    enum class Outcome { SignedIn, Cancelled, Faulted };

    struct Result {
        Outcome outcome = Outcome::Cancelled;
        std::string email;
        std::string error; ///< After a fault, the status code's name and message, if it has them.
    };
    using OnResult = engine::Callback<const Result&>;

    virtual ~GoogleSignIn() = default;

    virtual void signIn(const Configuration& configuration, OnResult onResult) = 0;
    /// Succeeds only with the account that is still signed in.
    virtual void signInSilently(const Configuration& configuration, OnResult onResult) = 0;
    virtual void signOut() = 0;
    /// Signs out, and makes the service forget that the account was used here.
    virtual void disconnect() = 0;
};

} // namespace platform
