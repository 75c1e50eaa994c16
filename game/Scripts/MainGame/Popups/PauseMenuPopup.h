#pragma once

#include "game/UISystem/Popup.h"

/// The paused run's figures, its volumes, and the ways back into it and out of it.
class PauseMenuPopup final : public UISystem::Popup {
public:
    Ref<Text> coinTxt, blasterTxt, magnetTxt, shieldsTxt, invisibilityTxt, yourScore;
    Ref<Image> image;
    Asset<Sprite> city_sprite, forest_sprite, sea_sprite, steam_Punk_sprite, tokyo_sprite,
        candy_land_sprite, winter_sprite, dream_sprite;
    Ref<Object> mainca; ///< The run's camera, which plays the music.
    Ref<Canvas> quitGameCanvas;
    Ref<Slider> backGroundSound, gameSound;

    void onStart() override;
    void Show() override;

    void Resume();
    void Quit();
    /// The effects slider.
    void OnValueChanged();
    /// The music slider.
    void BackGroundValueChanged();

private:
    void BackGroundGameSound();
    void ChangePauseMenuImageAcrrodingToEnvironment();
};
