#pragma once

#include "game/UISystem/Popup.h"

/// The settings: sound, the studio's web pages and, in the shell, the ways to the language, the
/// profile, the logout and the deletion.
class SettingScreen final : public UISystem::Popup {
public:
    Ref<Toggle> Music, Sound;
    Ref<Slider> backGroundSound, gameSound;
    Ref<Text> version;

    void Show() override;

    void MusicOnOff();
    void SoundOnOff();
    void BackGroundGameSound();
    void GameSound();

    void back_btnclick();
    void DeleteAccount_Btnclick();
    void Logout_Account_Btnclick();
    void SelectedLanguage_Btn();
    void Profile_BU();

    void PrivacyPolicy_Btn();
    void TermsAndCondition_Btn();
    void Support_Btn();
    void Close_Webgl();
};
