/*
 * Dresses the hero as the player has chosen whenever it is enabled.
 */
#include "game/Scripts/MainGame/Hero/HeroPose.h"

#include "engine/content/Register.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"

COMPONENT(HeroPose, HeroLook) {}

void HeroPose::onEnable() {
    dressAsChosen(*this);
}
