/*
 * Drives the settings box from the shared variables that hold the settings themselves.
 * StartShowMessage copies those variables into the labels, the flag and the slider. The toggle
 * buttons hand a setting and its next value to change, which stores it, saves it and redraws the
 * box. The slider takes its own path, and the language button opens a second box.
 */
#include "game/Scripts/OtherPage/Boxes/MessageSetting.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/Generals/RunEffects.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/OtherPage/Boxes/MessageListLanguage.h"
#include "platform/Browser.h"
#include "platform/Settings.h"

using namespace AllLanguages;
using namespace Modules;

namespace {

constexpr int kHighEffects = 0, kMediumEffects = 1, kLowEffects = 2;
constexpr float kFullSensitivity = 100;

// Only 1 counts as on; any other value reads as off.
ClassicText onOrOff(int setting) {
    return setting == 1 ? menuOn : menuOff;
}

ClassicText effectLevel() {
    return reducedEffect == kLowEffects      ? menuLow
           : reducedEffect == kMediumEffects ? menuMedium
                                             : menuHigh;
}

} // namespace

COMPONENT(MessageSetting, Component) {
    REQUIRED(valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect,
             valueCountryEnemy, valueCurvedWorld, iconFlag, sliderSensitivity, listLanguages);
    HANDLERS(ButtonLanguageClick, ButtonVolumeBGClick, ButtonVolumeATClick, ButtonReducedEffects,
             SliderSensitivity, ButtonCountryEnemy, ButtonCurvedWorld, ButtonPrivacyPolicy,
             ButtonQuitGame, ButtonCloseMessage);
}

void MessageSetting::onFrame() {
    if (!takeBackPress())
        return;
    if (listLanguages->isLive())
        listLanguages->CloseListLanguage();
    ButtonCloseMessage();
}

void MessageSetting::StartShowMessage() {
    // indexLanguage must be a valid place in both language lists, since at() refuses an index
    // outside the range.
    iconFlag->sprite = listIconLang.at(size_t(indexLanguage));
    showTitle(valueLanguage, listLangShort.at(size_t(indexLanguage)));
    showTitle(valueVolumeBG, onOrOff(volumeBackground));
    showTitle(valueVolumeAT, onOrOff(volumeAction));
    showTitle(valueReducedEffect, effectLevel());
    showTitle(valueSkyEffect, onOrOff(skyEffect));
    showTitle(valueCountryEnemy, countryEnemy == 1 ? menuCountry : menuFriend);
    showTitle(valueCurvedWorld, onOrOff(curvedWorld));
    // Undoes the scaling in SliderSensitivity: a stored 40 puts the slider at 0.4.
    sliderSensitivity->value = float(valueSensitivity) / kFullSensitivity;
}

/// The click comes last, so that it follows the new setting.
void MessageSetting::change(int& setting, int value) {
    setting = value;
    SaveSettingValue();
    StartShowMessage();
    playButtonSound();
}

void MessageSetting::ButtonLanguageClick() {
    playButtonSound();
    openBox(listLanguages->object());
    listLanguages->StartShowMessage();
}

void MessageSetting::ButtonVolumeBGClick() {
    // 1 becomes 0, and anything else becomes 1. The loop call below follows the change, so it runs
    // with the new value in place.
    change(volumeBackground, volumeBackground != 1);
    PlayAudioClipLoop(audioBackgrond, PageMainGame::Instance->object());
}

void MessageSetting::ButtonVolumeATClick() {
    change(volumeAction, volumeAction != 1);
}

void MessageSetting::ButtonReducedEffects() {
    // Steps down from low at 2 through medium at 1 to high at 0, then wraps back to 2.
    change(reducedEffect, reducedEffect > kHighEffects ? reducedEffect - 1 : kLowEffects);
}

// Bypasses change, so moving the slider neither redraws the box nor plays the click.
void MessageSetting::SliderSensitivity() {
    // Stored as a whole number: a slider at 0.256 gives 25.6, which rounds to 26.
    valueSensitivity = roundToInt(sliderSensitivity->value * kFullSensitivity);
    UpdateValueSensitivity();
    SaveSettingValue();
}

void MessageSetting::ButtonCountryEnemy() {
    // 0 becomes 1, which is shown as country; anything else becomes 0, which is shown as friends.
    change(countryEnemy, countryEnemy == 0);
}

void MessageSetting::ButtonCurvedWorld() {
    change(curvedWorld, curvedWorld != 1);
}

void MessageSetting::ButtonPrivacyPolicy() {
    platform::openUrl(settings().web.site + "/privacy-policy");
}

void MessageSetting::ButtonQuitGame() {
    playButtonSound();
    world().quit();
}

void MessageSetting::ButtonCloseMessage() {
    playButtonSound();
    closeBox(object());
}
