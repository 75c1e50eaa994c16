/*
 * Declares the settings box: the widgets that show the shared settings, and the button handlers
 * that alter them.
 */
#pragma once

#include "game/Prelude.h"

class MessageListLanguage;

/// The classic settings box. Every change is saved at once.
class MessageSetting final : public Component {
public:
    Ref<Text> valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect,
        valueCountryEnemy, valueCurvedWorld;
    Ref<Image> iconFlag;
    // Holds valueSensitivity divided by 100.
    Ref<Slider> sliderSensitivity;
    Ref<MessageListLanguage> listLanguages;

    void onFrame() override;

    /// Shows the present values.
    void StartShowMessage();

    void ButtonLanguageClick();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    void ButtonReducedEffects();
    void SliderSensitivity();
    void ButtonCountryEnemy();
    void ButtonCurvedWorld();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();
    void ButtonCloseMessage();

private:
    // Writes through the reference into the shared variable, then saves and shows it. Callers work
    // out the next value from the old one beforehand.
    void change(int& setting, int value);
};
