#pragma once

#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/View/HeroDisplay.h"
#include "game/UISystem/Screen.h"

/// How the loading screen shows one environment.
struct LoadingLook {
    StringKey title;
    Asset<Sprite> sky;
    Ref<Object> diorama; ///< A template.
};
RECORD(LoadingLook, title, sky, diorama)

/// Stands between a launch and its run. Showing it starts the load of the current environment.
class LoadingScreen final : public UISystem::Screen {
public:
    Ref<Text> loadingText;
    std::vector<LoadingLook> looks; ///< In the order of Environment.
    Ref<Image> skyImage;
    Ref<Object> island, character;

    void Redraw() override;

    static std::string GetEnvironmentLoadingText(const StringKey& title);

private:
    HeroDisplay hero_;
};
