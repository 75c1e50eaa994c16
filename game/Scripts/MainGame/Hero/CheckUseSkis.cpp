/*
 * Checks at each fixed step, so the carried board follows both the ridden one and
 * Modules::totalShields.
 */
#include "game/Scripts/MainGame/Hero/CheckUseSkis.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/Wallet.h"

COMPONENT(CheckUseSkis, Component) {
    REQUIRED(boneControllSkis, meshShowSkis);
}

void CheckUseSkis::onStep() {
    meshShowSkis->setActive(boneControllSkis->childCount() == 0 && Modules::totalShields > 0);
}
