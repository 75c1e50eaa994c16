/*
 * Ties each button of the bar to a screen once, at the start, and marks the one for the screen
 * around it. Only the shop button behaves differently depending on where the bar stands.
 */
#include "game/Scripts/View/Home/Footer.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Screen.h"

namespace Trevanto {

COMPONENT(Footer, Component) {
    FIELDS(winnerWall, evnt, home, leaderboard, shop);
}

void Footer::onStart() {
    bind(winnerWall, ScreenName::WinnerWallScreen);
    bind(evnt, ScreenName::EventScreen);
    bind(home, ScreenName::HomeScreenScreen);
    bind(leaderboard, ScreenName::LeaderboardScreen);
    // On the hub this is the hub's own shop button, which also tells where the shop was opened.
    if (screenHere() == ScreenName::HomeScreenScreen)
        bind(shop, ScreenName::ShopScreen, [] { HomeScreen::Instance->ChangeScreentoStore(); });
    else
        bind(shop, ScreenName::ShopScreen);
}

ScreenName Footer::screenHere() {
    // The bar must sit somewhere below a Screen, as the result is used unchecked.
    return object().getAbove<UISystem::Screen>()->id;
}

void Footer::bind(Ref<Button> button, ScreenName screen, std::function<void()> press) {
    // A bar may go without some of the buttons.
    if (!button)
        return;
    // Set both ways, so a mark left on in the scene is switched off elsewhere.
    button->object().find("Current")->setActive(screenHere() == screen);
    // A press handed in replaces this whole default, including the click sound.
    if (!press)
        press = [screen] {
            AudioManager::Instance()->ButtonClick();
            navigator().ChangeScreen(screen);
        };
    button->onClick.listen(this, std::move(press));
}

} // namespace Trevanto
