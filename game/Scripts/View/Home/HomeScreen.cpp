#include "game/Scripts/View/Home/HomeScreen.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Wallet.h"

using Trevanto::api;

COMPONENT(HomeScreen, UISystem::Screen) {
    REQUIRED(Coin_Txt, Keys_Txt, Shield_Txt);
}

void HomeScreen::onCreate() {
    Screen::onCreate();
    Instance = this;
}

void HomeScreen::Redraw() {
    Coin_Txt->setText(Modules::FormatString(Modules::totalCoin));
    Keys_Txt->setText(Modules::FormatString(Modules::totalKey));
    Shield_Txt->setText(Modules::FormatString(Modules::totalShields));
}

void HomeScreen::SetEnvinHome() {
    api().GetEnvironment({}, api().logOnly("The environments have arrived"),
                         api().logOnly("The environments did not arrive"));
}
