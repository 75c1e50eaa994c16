/*
 * Obtains an Apple credential, stores whose it is, and starts the server login from what was
 * stored. A real Apple credential is first confirmed against the raw nonce, while any other kind
 * goes straight to the login. The user id and e-mail must be stored before the request is built,
 * because identity reads the id back from the preferences.
 */
#include "game/GlobalScript/SignIn/AppleLoginManager.h"

#include "engine/content/Register.h"
#include "engine/core/Cipher.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Canvas.h"

using engine::preferences;
using platform::AppleSignIn;

namespace {

constexpr int kNonceLength = 32;
constexpr size_t kBytesPerDraw = 16;
constexpr std::string_view kNonceCharacters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

void remember(const AppleSignIn::Credential& credential) {
    using Apple = AppleLoginManager;
    // Must run before the new id is stored, or the previous user's e-mail would be sent for the
    // next one.
    if (preferences().getString(Apple::kUserIdKey) != credential.userId)
        preferences().remove(Apple::kEmailKey);
    preferences().setString(Apple::kUserIdKey, credential.userId);
    // An e-mail already kept is left alone, since a later sign-in may come without one.
    if (credential.isAppleId &&
        preferences().getString(Apple::kEmailKey, Apple::kNoEmail) == Apple::kNoEmail)
        preferences().setString(Apple::kEmailKey, credential.email);
    preferences().commit();
}

} // namespace

COMPONENT(AppleLoginManager, Component) {
    REQUIRED(loadingCanvs);
    HANDLERS(signinwithapple);
}

void AppleLoginManager::signinwithapple() {
    reportLoginStart();
    if (service<AppleSignIn>().isSupported())
        SignInWithApple();
}

std::string AppleLoginManager::GenerateRandomString(int length) {
    if (length <= 0)
        throw engine::Error("Expected nonce to have positive length");
    std::string nonce;
    // The byte is the index: 10 gives A, and 200 is dropped as it lies past the 64 characters.
    // Dropping keeps the characters equally likely, at the price of about 8 draws for 32
    // characters.
    while (std::ssize(nonce) < length)
        for (const unsigned char byte : engine::secureRandomBytes(kBytesPerDraw))
            if (byte < kNonceCharacters.size())
                nonce += kNonceCharacters[byte];
    // The last draw may overshoot the length.
    return nonce.substr(0, size_t(length));
}

std::string AppleLoginManager::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return engine::toHex(engine::sha256(rawNonce));
}

void AppleLoginManager::SignInWithApple() {
    const std::string rawNonce = GenerateRandomString(kNonceLength);
    // Apple gets the hash, while the raw nonce waits in the callback's copy for the confirmation.
    service<AppleSignIn>().logIn(
        GenerateSHA256NonceFromRawNonce(rawNonce),
        {this, [=, this](const Credential& credential) { onCredential(credential, rawNonce); }},
        {this,
         [](const std::string& error) { Log::warning("Sign in with Apple failed {}", error); }});
}

void AppleLoginManager::onCredential(const Credential& credential, const std::string& rawNonce) {
    remember(credential);
    if (!credential.isAppleId)
        return logInStoredUser(/*withDeviceId=*/false);
    const auto onResult = [this](bool isConfirmed) {
        if (isConfirmed)
            logInStoredUser(/*withDeviceId=*/true);
        else
            Log::warning("The Apple credential was not confirmed");
    };
    service<AppleSignIn>().confirm(credential, rawNonce, {this, onResult});
}

void AppleLoginManager::logInStoredUser(bool withDeviceId) {
    auto request = identity(LoginType::apple, preferences().getString(kEmailKey, kNoEmail));
    if (!withDeviceId)
        request.deviceId.clear();
    logIn(request);
    // Stays up until the base class calls onLoginEnded, which it does after an answer and after a
    // failure.
    loadingCanvs->setEnabled(true);
}

void AppleLoginManager::onLoginEnded() {
    loadingCanvs->setEnabled(false);
}
