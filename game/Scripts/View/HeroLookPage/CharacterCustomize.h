#pragma once

#include "game/Scripts/View/HeroDisplay.h"
#include "game/UISystem/Screen.h"

/// A screen that only shows the current hero. No scene holds one at present.
class CharacterCustomize final : public UISystem::Screen {
public:
    Ref<Object> pointBeginHero;

    void Show() override;

private:
    HeroDisplay myHero;
};
