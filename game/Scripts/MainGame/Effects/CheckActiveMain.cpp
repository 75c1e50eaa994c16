/*
 * Passes its own enabling and disabling on to Modules::poolTerrains through Run::setShown.
 */
#include "game/Scripts/MainGame/Effects/CheckActiveMain.h"

#include "engine/content/Register.h"
#include "game/Scripts/MainGame/RunQueries.h"

COMPONENT(CheckActiveMain, Component) {}

void CheckActiveMain::onEnable() {
    Run::setShown(Modules::poolTerrains, true);
}

void CheckActiveMain::onDisable() {
    Run::setShown(Modules::poolTerrains, false);
}
