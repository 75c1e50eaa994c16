/*
 * Follows the network state every frame, showing the offline canvas during an outage and pausing a
 * single-player run when one begins.
 */
#include "game/UISystem/Popups/NoIntrenet.h"

#include "engine/content/Register.h"
#include "engine/scene/Network.h"
#include "engine/ui/Canvas.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/UISystem/SingletonBehaviour.h"

COMPONENT(NoIntrenet, Component) {
    REQUIRED(no_InternetPopup);
    HANDLERS(StopGame, CloseNointernetPopup);
}

void NoIntrenet::onCreate() {
    claimInstance(Instance, *this);
}

void NoIntrenet::onFrame() {
    isStopGame = !engine::network().isOnline();
    no_InternetPopup->setEnabled(isStopGame);
    // The exchange returns the previous frame's state, so online, offline, offline gives one
    // pause, at the first offline frame. An outage that begins with no run page is not picked up
    // later.
    const bool isNewOutage = std::exchange(isChanged, int(isStopGame)) == 0 && isStopGame;
    if (isNewOutage && !Modules::isMultiPlayer && PageMainGame::Instance)
        PageMainGame::Instance->ButtonPauseGameClick();
}

void NoIntrenet::CloseNointernetPopup() {
    no_InternetPopup->setEnabled(false);
}
