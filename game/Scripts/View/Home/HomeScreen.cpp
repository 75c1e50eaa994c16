#include "game/Scripts/View/Home/HomeScreen.h"

#include "engine/content/Register.h"
#include "game/GlobalScript/Api/APIManager.h"

using Trevanto::api;

COMPONENT(HomeScreen, UISystem::Screen) {}

void HomeScreen::onCreate() {
    Screen::onCreate();
    Instance = this;
}

void HomeScreen::SetEnvinHome() {
    api().GetEnvironment({}, api().logOnly("The environments have arrived"),
                         api().logOnly("The environments did not arrive"));
}
