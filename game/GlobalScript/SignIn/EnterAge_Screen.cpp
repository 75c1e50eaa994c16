/*
 * Takes an age from the slider, registers the account that takeOver named, and then claims any
 * stored referral code. takeOver has to come before the button is pressed, for the registration
 * uses whatever type and e-mail it left. A good registration opens the hub and then sends the
 * referral; a bad one gives the button back for another try. A lost or refused referral does not
 * undo the sign-up.
 */
#include "game/GlobalScript/SignIn/EnterAge_Screen.h"

#include "engine/animation/Tween.h"
#include "engine/content/Register.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/BuildConfigurator.h"
#include "game/GlobalScript/ClaimSettling.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/Shop/Referral/ReferCodeManager.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Popups/GlobalErrorPopup.h"
#include "game/UISystem/ViewController.h"

using namespace Trevanto;

namespace {

constexpr float kPopInSeconds = 0.4f;
constexpr float kReferralAskSeconds = 1; ///< Before a referral whose answer was lost is sent again.
constexpr float kPopInOvershoot = 2;

} // namespace

COMPONENT(EnterAge_Screen, UISystem::Screen) {
    REQUIRED(CurrentAge_txt, CurrentAgeSlider_txt, Age_Slider, okBtn, cnt);
    FIELDS(IsTesting, ResponceData);
    HANDLERS(ChangeSliderValue, GuestLogin);
}

void EnterAge_Screen::onStart() {
    instance = this;
    okBtn->onClick.listen(this, [] { AudioManager::Instance()->ButtonClick(); });
}

void EnterAge_Screen::Show() {
    // Shrunk before the page appears, so that full-size content does not flash ahead of the
    // pop-in.
    cnt->setLocalScale(0);
    Screen::Show();
    engine::Tween::scale(this, cnt, 1, kPopInSeconds).ease(engine::Ease::OutBack, kPopInOvershoot);
    // Reads the slider now, for CurrentAge would otherwise stay at 0 or an old value until the
    // slider moves.
    ChangeSliderValue();
    // A successful registration leaves the button off, so the next showing turns it on again.
    okBtn->interactable = true;
}

void EnterAge_Screen::takeOver(std::optional<LoginType> type, std::string email) {
    signIn_ = type;
    Email_id = std::move(email);
}

void EnterAge_Screen::ChangeSliderValue() {
    // The cast drops the fraction: 17.9 counts as 17.
    CurrentAge = int(Age_Slider->value);
    CurrentAge_txt->setText(std::to_string(CurrentAge));
    CurrentAgeSlider_txt->setText(std::to_string(CurrentAge));
}

void EnterAge_Screen::GuestLogin() {
    // ChangeUser is tried when there is no sign-in type, and fills in the e-mail. signIn_ stays
    // empty, so a retry picks an account anew.
    if (!signIn_ && !ChangeUser()) {
        navigator().ChangeScreen(ScreenName::LoginScreenScreen);
        return GlobalErrorPopup::Raise(LocalizationManager::FindKeyEntry("Login/SignInFirst"));
    }
    // Off until Failed or the next Show, so that a second press cannot send the registration
    // twice.
    okBtn->interactable = false;
    // A test account has no type of its own and registers as a Google one.
    api().GoggleRegister(SignInRoad::registration(signIn_.value_or(LoginType::google), Email_id,
                                                  std::to_string(CurrentAge)),
                         {this, &EnterAge_Screen::LoginSuccess}, {this, &EnterAge_Screen::Failed});
}

/// Picks a test account. Nobody has proved to own it, so a live build has none.
bool EnterAge_Screen::ChangeUser() {
    if (BuildConfigurator::env() == BuildEnv::Live || settings().testAccounts.empty())
        return false;
    Email_id = Random::pick(settings().testAccounts);
    return true;
}

void EnterAge_Screen::LoginSuccess(const std::string& reply) {
    // In testing the bonus comes from ResponceData, before the registration's own outcome is
    // looked at.
    if (IsTesting)
        ReferCodeSentSucces(reply);
    if (SignInRoad::enterWith(reply))
        claimReferral();
    else
        Failed(reply);
}

void EnterAge_Screen::Failed(const std::string& reply) {
    Log::info("Failed Data");
    okBtn->interactable = true;
    showFailure(reply);
}

void EnterAge_Screen::claimReferral() {
    sendReferral({this, [this](const std::string&) {
                      Log::info("The referral was not answered");
                      // This happens once: askReferralAgain passes a different handler for a lost
                      // answer, so the retries do not loop.
                      invoke(&EnterAge_Screen::askReferralAgain, kReferralAskSeconds);
                  }});
}

// The server pays a referral once, so one whose answer was lost is asked for again: either that
// answer brings the welcome, or its refusal says that the referral was paid, as the wallet shows.
void EnterAge_Screen::askReferralAgain() {
    sendReferral({this, [](const std::string& reply) { settleClaim(reply); }});
}

void EnterAge_Screen::sendReferral(const OnReply& onLost) {
    const std::string code = engine::preferences().getString(Modules::referCodeFromUrlKey);
    // Without a code nothing is sent, and neither callback runs.
    if (!code.empty())
        api().ReferralEarn({code}, {this, &EnterAge_Screen::ReferCodeSentSucces}, onLost);
}

void EnterAge_Screen::ReferCodeSentSucces(const std::string& reply) {
    const auto answer = IsTesting ? engine::fromJsonText<ReferralAnswer>(ResponceData)
                                  : openReply<ReferralAnswer>(reply);
    if (!answer) {
        settleClaim(reply);
        return;
    }
    engine::preferences().setString("IsWellComeBonus", "");
    ReferCodeManager::Instance()->take(*answer);
    refreshWallet(); // The hub may have read the wallet before the referral paid.
}
