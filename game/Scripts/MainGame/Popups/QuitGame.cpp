/*
 * Serves the two buttons of the dialog for leaving a run. Confirming destroys the pooled track,
 * restores time, asks for the shell scene, records the environment and reports the run before the
 * canvas goes off. Cancelling leaves the run untouched and just hides the canvas.
 */
#include "game/Scripts/MainGame/Popups/QuitGame.h"

#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/ResumePoint.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"
#include "game/Scripts/View/Results/RunReport.h"
#include "game/UISystem/PageNames.h"

COMPONENT(QuitGame, Component) {
    HANDLERS(QuitGameBU, CancleQuitBU);
}

void QuitGame::QuitGameBU() {
    if (Modules::poolTerrains)
        Modules::poolTerrains->destroy();
    // The time scale is global, so it is set back here and does not follow the player into the
    // shell.
    Time::setScale(1);
    Modules::isSplashScreenReturn = true;
    world().loadScene(kShellScene);

    if (EnvironmentManager::isIn(Environment::WinterWonderland))
        Modules::UpdateIndexRunTerrain();
    Modules::LastEnvironment = EnvironmentManager::current();
    Log::info("save last env: {}", nameOf(Modules::LastEnvironment));
    if (Modules::statusGame != StatusGame::menu)
        RunReport::postAtQuit();
    object().get<Canvas>()->setEnabled(false);
}

void QuitGame::CancleQuitBU() {
    Modules::playButtonSound();
    object().get<Canvas>()->setEnabled(false);
}
