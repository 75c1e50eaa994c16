/*
 * Answers Google and Apple sign-in on a desktop by opening the account sheet and turning its
 * outcome into the result that each interface expects. The chosen address is taken as it is, with
 * no password asked. Requests that need no player, such as a silent sign-in, the nonce check or
 * the referral code, go through answerLater instead. The world holds the implementations, and
 * callers reach them by interface.
 */
#include "platform/desktop/signin/LocalSignIn.h"

#include "engine/core/Cipher.h"
#include "engine/scene/World.h"
#include "platform/AppleSignIn.h"
#include "platform/GoogleSignIn.h"
#include "platform/InstallReferrer.h"
#include "platform/desktop/Later.h"
#include "platform/desktop/signin/AccountSheet.h"

using namespace engine;
using namespace platform;

namespace desktop {
namespace {

class LocalGoogleSignIn final : public GoogleSignIn {
public:
    void signIn(const Configuration&, OnResult onResult) override {
        // Holds `this`, so the service must outlive an open sheet. Cancelling leaves an earlier
        // sign-in as it was.
        AccountSheet::open([=, this](const std::optional<std::string>& email) {
            if (email)
                signedIn_ = *email;
            onResult(email ? Result{Outcome::SignedIn, *email} : Result{Outcome::Cancelled});
        });
    }
    void signInSilently(const Configuration&, OnResult onResult) override {
        // Knows only a sign-in made through this object: the address is kept in memory, so after a
        // restart the sheet must be used again.
        answerLater(onResult, signedIn_.empty()
                                  ? Result{.outcome = Outcome::Faulted, .error = "SignInRequired"}
                                  : Result{Outcome::SignedIn, signedIn_});
    }
    void signOut() override { signedIn_.clear(); }
    void disconnect() override { signOut(); }

private:
    std::string signedIn_;
};

/// Its identity token is just the hashed nonce, which is all that `confirm` has to check.
class LocalAppleSignIn final : public AppleSignIn {
public:
    bool isSupported() const override { return true; }
    void logIn(const std::string& hashedNonce, Callback<const Credential&> onCredential,
               Callback<const std::string&> onError) override {
        AccountSheet::open([=](const std::optional<std::string>& email) {
            // The user id is derived from the address alone, so the same address is the same user
            // each time.
            if (email)
                onCredential({.userId = toHex(sha256(*email)),
                              .email = *email,
                              .identityToken = hashedNonce});
            else
                onError("Canceled");
        });
    }
    void confirm(const Credential& credential, const std::string& rawNonce,
                 Callback<bool> onResult) override {
        // True only when logIn was given the SHA-256 of this raw nonce, written as toHex writes
        // it.
        answerLater(onResult, credential.identityToken == toHex(sha256(rawNonce)));
    }
};

class GivenReferrer final : public InstallReferrer {
public:
    explicit GivenReferrer(std::string code) : code_(std::move(code)) {}

    void initialize(Listener onReferralValue) override {
        answerLater(onReferralValue, "command line", code_);
    }

private:
    std::string code_;
};

} // namespace

void provideSignIn(const std::string& referralCode) {
    world().provide<GoogleSignIn>(std::make_shared<LocalGoogleSignIn>());
    world().provide<AppleSignIn>(std::make_shared<LocalAppleSignIn>());
    if (!referralCode.empty())
        world().provide<InstallReferrer>(std::make_shared<GivenReferrer>(referralCode));
}

} // namespace desktop
