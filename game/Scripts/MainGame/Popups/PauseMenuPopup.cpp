/*
 * Shows the pause menu of a run: what has been collected, the score, two volume sliders and a
 * picture of the environment. onStart loads the saved volumes and the picture, while Show
 * refreshes the numbers at each opening. Resume leaves time stopped and lets CountDownPopup
 * restart it.
 */
#include "game/Scripts/MainGame/Popups/PauseMenuPopup.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Popups/CountDownPopup.h"
#include "game/Scripts/MainGame/Setup/ListResourcesGame.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

COMPONENT(PauseMenuPopup, UISystem::Popup) {
    REQUIRED(coinTxt, blasterTxt, magnetTxt, shieldsTxt, invisibilityTxt, yourScore, image, mainca,
             quitGameCanvas, backGroundSound, gameSound);
    REQUIRED(city_sprite, forest_sprite, sea_sprite, steam_Punk_sprite, tokyo_sprite,
             candy_land_sprite, winter_sprite, dream_sprite);
    HANDLERS(Resume, Quit, OnValueChanged, BackGroundValueChanged);
}

void PauseMenuPopup::onStart() {
    gameSound->value = Modules::GetGameSoundData();
    backGroundSound->value = Modules::GetMusicData();
    ChangePauseMenuImageAcrrodingToEnvironment();
}

void PauseMenuPopup::Show() {
    // Coins and score are copied from the run's own labels, so the menu shows just what the player
    // saw there.
    coinTxt->setText(Modules::textCoinPlay->text);
    blasterTxt->format("{}", Modules::totalBlasterCollected);
    magnetTxt->format("{}", Modules::totalMagnetCollected);
    shieldsTxt->format("{}", Modules::totalShieldCollected);
    invisibilityTxt->format("{}", Modules::totalInvisibilityCollected);
    yourScore->format(": {}", Modules::textScorePlay->text);
    // Called last, so the popup appears with its numbers already filled in.
    Popup::Show();
}

void PauseMenuPopup::Resume() {
    Modules::playButtonSound();
    navigator().HidePopup(PopupName::PauseMenu);
    navigator().HidePopup(PopupName::InGameAdPopup); // Or the run would go on beneath it.
    // Time is not started here; CountDownPopup does that when its count ends, which gives the
    // player a moment to get ready.
    CountDownPopup::Instance->StartCountDown();
}

void PauseMenuPopup::Quit() {
    Modules::playButtonSound();
    // Only brings up the quit canvas; the run stays paused behind it.
    quitGameCanvas->setEnabled(true);
}

void PauseMenuPopup::OnValueChanged() {
    // The new volume is heard at once and saved with each change, so there is nothing to confirm.
    ListResourcesGame::instance->setEffectsVolume(gameSound->value);
    Modules::SaveGameSoundData(gameSound->value);
}

void PauseMenuPopup::BackGroundValueChanged() {
    BackGroundGameSound();
    Modules::SaveMusicData(backGroundSound->value);
}

void PauseMenuPopup::BackGroundGameSound() {
    // If the camera object carries no audio source, the volume is still saved by the caller but
    // nothing changes now.
    if (const Ref<AudioSource> music = mainca->get<AudioSource>())
        music->volume = backGroundSound->value;
}

void PauseMenuPopup::ChangePauseMenuImageAcrrodingToEnvironment() {
    // The order must follow the values of Environment, since the current one is used as the index:
    // value 2 picks sea_sprite. A new environment needs its sprite at the same place, as at()
    // throws for an index of 8 or more.
    const std::array byEnvironment{city_sprite,       forest_sprite, sea_sprite,
                                   steam_Punk_sprite, tokyo_sprite,  candy_land_sprite,
                                   winter_sprite,     dream_sprite};
    image->sprite = byEnvironment.at(size_t(EnvironmentManager::current()));
}
