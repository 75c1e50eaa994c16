#include "game/Scripts/View/Home/Footer.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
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
    bind(shop, ScreenName::ShopScreen);
}

void Footer::bind(Ref<Button> button, ScreenName screen) {
    if (!button)
        return;
    const bool isCurrent = object().getAbove<UISystem::Screen>()->id == screen;
    button->object().find("Current")->setActive(isCurrent);
    button->onClick.listen(this, [screen] {
        AudioManager::Instance()->ButtonClick();
        navigator().ChangeScreen(screen);
    });
}

} // namespace Trevanto
