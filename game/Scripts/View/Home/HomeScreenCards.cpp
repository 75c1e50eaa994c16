#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/View/Home/HomeScreen.h"

using Trevanto::api;

void HomeScreen::SetEnvinHome() {
    api().GetEnvironment({}, api().logOnly("The environments have arrived"),
                         api().logOnly("The environments did not arrive"));
}
