#pragma once

#include "game/GlobalScript/SignIn/SignInRoad.h"
#include "game/UISystem/Screen.h"

/// Completes a new player's sign-up: asks for the age, registers the account, and claims the
/// referral that the game was installed with.
class EnterAge_Screen final : public UISystem::Screen {
public:
    static inline Ref<EnterAge_Screen> instance;

    Ref<Text> CurrentAge_txt, CurrentAgeSlider_txt;
    Ref<Slider> Age_Slider;
    Ref<Button> okBtn;
    Ref<Object> cnt;
    /// For trying out the welcome bonus: takes ResponceData as the referral's answer.
    bool IsTesting = false;
    std::string ResponceData;

    void onStart() override;
    void Show() override;

    /// Says whose account is to be registered. With no type it is a test account.
    void takeOver(std::optional<LoginType> type, std::string email);

    void ChangeSliderValue();
    /// The OK button, for every kind of account.
    void GuestLogin();

private:
    bool ChangeUser();
    void LoginSuccess(const std::string& reply);
    void Failed(const std::string& reply);
    void claimReferral();
    void askReferralAgain();
    void sendReferral(const Callback<const std::string&>& onLost);
    void ReferCodeSentSucces(const std::string& reply);

    std::optional<LoginType> signIn_;
    std::string Email_id;
    int CurrentAge = 0;
};
