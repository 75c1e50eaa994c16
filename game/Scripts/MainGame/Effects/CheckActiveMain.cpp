#include "game/Scripts/MainGame/Effects/CheckActiveMain.h"

@inc Register RunQueries

COMPONENT(CheckActiveMain, Component) {}

void CheckActiveMain::onEnable() {
    Run::setShown(Modules::poolTerrains, true);
}

void CheckActiveMain::onDisable() {
    Run::setShown(Modules::poolTerrains, false);
}
