/*
 * Dresses the loading screen for the current environment and then starts its load. The bundle link
 * must already be with LoadController when the screen is drawn.
 */
#include "game/Scripts/View/Loading/LoadingScreen.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"
#include "game/Scripts/View/Loading/LoadController.h"

COMPONENT(LoadingScreen, UISystem::Screen) {
    REQUIRED(loadingText, looks, skyImage, island, character);
}

void LoadingScreen::Redraw() {
    const Environment environment = EnvironmentManager::current();
    // Each environment needs an entry of its own in looks; at() throws where one is lacking.
    const LoadingLook& look = looks.at(size_t(environment));
    loadingText->setText(GetEnvironmentLoadingText(look.title));
    skyImage->sprite = look.sky;
    // The diorama of an earlier load would otherwise stay on the island beside the new one.
    island->destroyChildren();
    instantiate(look.diorama, island);
    hero_.show(character, &HeroClips::aniRunNormal);
    LoadController::Instance->DownloadAssetBundle(environment);
}

std::string LoadingScreen::GetEnvironmentLoadingText(const StringKey& title) {
    return fmt::format("{} {}...", LocalizationManager::FindKeyEntry("Downloading"), title.text());
}
