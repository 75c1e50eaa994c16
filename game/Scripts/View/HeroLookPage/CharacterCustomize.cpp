/*
 * Puts a newly dressed, idling hero on its stand each time it is shown.
 */
#include "game/Scripts/View/HeroLookPage/CharacterCustomize.h"

#include "engine/content/Register.h"

COMPONENT(CharacterCustomize, UISystem::Screen) {
    REQUIRED(pointBeginHero);
}

void CharacterCustomize::Show() {
    Screen::Show();
    myHero.show(pointBeginHero, &HeroClips::aniIdleMenu);
}
