/*
 * Asks Google for an account through one of three sign-in calls, and passes the e-mail of the
 * result to the shared server login. All three end in OnAuthenticationFinished, where a fault or a
 * cancellation stops with a status line and the server is not called. The latest status lines are
 * kept and logged together.
 */
#include "game/GlobalScript/SignIn/SigninSampleScript.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "platform/Settings.h"

using platform::GoogleSignIn;

namespace SignInSample {
namespace {
constexpr size_t kMostMessages = 5;
}

COMPONENT(SigninSampleScript, Component) {
    HANDLERS(OnSignIn, OnSignOut, OnDisconnect, OnSignInSilently, OnGamesSignIn);
}

void SigninSampleScript::OnSignIn() {
    // Of the three sign-ins, this one alone reports a login start.
    reportLoginStart();
    AddStatusText("Calling SignIn");
    service<GoogleSignIn>().signIn(
        {.webClientId = settings().webClientId, .requestIdToken = true, .requestEmail = true},
        {this, &SigninSampleScript::OnAuthenticationFinished});
}

void SigninSampleScript::OnSignOut() {
    AddStatusText("Calling SignOut");
    // No callback is given, so the log shows the request but not its outcome.
    service<GoogleSignIn>().signOut();
}

void SigninSampleScript::OnDisconnect() {
    AddStatusText("Calling Disconnect");
    service<GoogleSignIn>().disconnect();
}

void SigninSampleScript::OnSignInSilently() {
    AddStatusText("Calling SignIn Silently");
    service<GoogleSignIn>().signInSilently(
        {.webClientId = settings().webClientId, .requestIdToken = true},
        {this, &SigninSampleScript::OnAuthenticationFinished});
}

void SigninSampleScript::OnGamesSignIn() {
    AddStatusText("Calling Games SignIn");
    service<GoogleSignIn>().signIn({.webClientId = settings().webClientId, .useGameSignIn = true},
                                   {this, &SigninSampleScript::OnAuthenticationFinished});
}

void SigninSampleScript::OnAuthenticationFinished(const GoogleSignIn::Result& result) {
    // A fault may carry no text, and then a fixed line takes the place of a bare prefix.
    if (result.outcome == GoogleSignIn::Outcome::Faulted)
        return AddStatusText(result.error.empty() ? "Got Unexpected Exception?!?"
                                                  : "Got Error: " + result.error);
    if (result.outcome == GoogleSignIn::Outcome::Cancelled)
        return AddStatusText("Canceled");
    AddStatusText("Welcome: "); // The name and the e-mail stay out of the log.
    logIn(identity(LoginType::google, result.email));
}

void SigninSampleScript::AddStatusText(std::string line) {
    // Makes room first: with 5 lines held, the sixth pushes out the oldest. The equality test is
    // enough because lines are added here alone, one at a time.
    if (messages.size() == kMostMessages)
        messages.erase(messages.begin());
    messages.push_back(std::move(line));
    // Logs the whole list on every call, so one line can appear up to five times.
    Log::info("\n{}", engine::join(messages, "\n"));
}

} // namespace SignInSample
