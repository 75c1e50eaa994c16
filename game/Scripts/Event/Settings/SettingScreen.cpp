#include "game/Scripts/Event/Settings/SettingScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Register.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Event/News/WebViewManager.h"
#include "game/Scripts/Event/Profile/EditProfileScreen.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/UISystem/AudioManager.h"
#include "platform/Browser.h"
#include "platform/Settings.h"

namespace {

constexpr std::string_view kMusicSwitch = "Music";
constexpr std::string_view kSoundSwitch = "Sound";

AudioManager& audio() {
    return *AudioManager::Instance();
}

/// The run scene has music of its own, on its camera, unless the run began with the music off.
Ref<AudioSource> sceneMusic() {
    return CameraController::instance ? CameraController::instance->object().get<AudioSource>()
                                      : audio().backgroundAudio;
}

void storeSwitch(std::string_view key, bool isOn) {
    engine::preferences().setInt(key, isOn);
    engine::preferences().commit();
}

void openSitePage(const char* path) {
    audio().ButtonClick();
    Log::info("open url");
    platform::openUrl(settings().web.site + path);
}

} // namespace

COMPONENT(SettingScreen, UISystem::Popup) {
    REQUIRED(Music, Sound, backGroundSound, gameSound, version);
    HANDLERS(MusicOnOff, SoundOnOff, BackGroundGameSound, GameSound, back_btnclick,
             DeleteAccount_Btnclick, Logout_Account_Btnclick, SelectedLanguage_Btn, Profile_BU,
             PrivacyPolicy_Btn, TermsAndCondition_Btn, Support_Btn, Close_Webgl);
}

void SettingScreen::Show() {
    Popup::Show();
    version->format("V.{}", Trevanto::api().versionCode);
    backGroundSound->value = Modules::GetMusicData();
    gameSound->value = Modules::GetGameSoundData();
    Music->isOn = engine::preferences().getInt(kMusicSwitch, 1) != 0;
    Sound->isOn = engine::preferences().getInt(kSoundSwitch, 1) == 1;
}

void SettingScreen::MusicOnOff() {
    if (const Ref<AudioSource> music = sceneMusic())
        Music->isOn ? music->play() : music->stop();
    storeSwitch(kMusicSwitch, Music->isOn);
}

void SettingScreen::SoundOnOff() {
    Log::info("{}", Sound->isOn ? "musicOn" : "musicoff");
    storeSwitch(kSoundSwitch, Sound->isOn);
}

void SettingScreen::BackGroundGameSound() {
    Log::info("backgroundmusicData : {}", isActive);
    audio().backgroundAudio->volume = backGroundSound->value;
    if (const Ref<AudioSource> music = sceneMusic())
        music->volume = backGroundSound->value;
    Modules::SaveMusicData(backGroundSound->value);
}

void SettingScreen::GameSound() {
    Log::info("backgroundmusicData GameSound : {}", isActive);
    audio().GameEffectAudio->volume = audio().GameEffectAudio2->volume = gameSound->value;
    Modules::SaveGameSoundData(gameSound->value);
}

void SettingScreen::back_btnclick() {
    audio().ButtonClick();
    Hide();
}

void SettingScreen::DeleteAccount_Btnclick() {
    audio().ButtonClick();
    navigator().ShowPopup(PopupName::DeleteAccount);
}

void SettingScreen::Logout_Account_Btnclick() {
    audio().ButtonClick();
    navigator().ShowPopup(PopupName::Logout);
}

void SettingScreen::SelectedLanguage_Btn() {
    audio().ButtonClick();
    navigator().ChangeScreen(ScreenName::SelectLanguage_Screen);
    Hide();
}

void SettingScreen::Profile_BU() {
    audio().ButtonClick();
    if (navigator().currentScreenName != ScreenName::MyprofileScreen)
        EditProfileScreen::instance->previousScreen = navigator().currentScreenName;
    Hide();
    navigator().ChangeScreen(ScreenName::MyprofileScreen);
}

void SettingScreen::PrivacyPolicy_Btn() {
    openSitePage("/privacy-policy/");
}

void SettingScreen::TermsAndCondition_Btn() {
    openSitePage("/terms-and-conditions/");
}

void SettingScreen::Support_Btn() {
    openSitePage("/#contact/");
}

void SettingScreen::Close_Webgl() {
    if (WebViewManager::Instance)
        WebViewManager::Instance->Webview_Close();
}
