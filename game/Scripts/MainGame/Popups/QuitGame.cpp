#include "game/Scripts/MainGame/Popups/QuitGame.h"

#include "engine/content/Register.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Canvas.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/ResumePoint.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunRecord.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"
#include "game/UISystem/PageNames.h"

COMPONENT(QuitGame, Component) {
    HANDLERS(QuitGameBU, CancleQuitBU);
}

void QuitGame::QuitGameBU() {
    if (Modules::poolTerrains)
        Modules::poolTerrains->destroy();
    Time::setScale(1);
    Modules::isSplashScreenReturn = true;
    world().loadScene(kShellScene);

    if (EnvironmentManager::isIn(Environment::WinterWonderland))
        Modules::UpdateIndexRunTerrain();
    Modules::LastEnvironment = EnvironmentManager::current();
    Log::info("save last env: {}", nameOf(Modules::LastEnvironment));
    if (Modules::statusGame != StatusGame::menu)
        reportRun();
    object().get<Canvas>()->setEnabled(false);
}

void QuitGame::reportRun() {
    if (Modules::isContestRun()) { // This record replaces the one stored when the focus was lost.
        engine::preferences().setString(Modules::EventDataKey, "");
        engine::preferences().commit();
    }
    const Trevanto::GameComplete record = currentRunRecord();
    Trevanto::APIManager& api = Trevanto::api();
    api.GamplayComplete(record, api.logOnly("msg:"), api.logOnly("msg:"));
    Log::info("<size=16><color=green> Game Play Time :  </color></size>{}", record.play_time);
    AppflyerAnalyticsManager::SendGameOver(record.environment);
}

void QuitGame::CancleQuitBU() {
    Modules::playButtonSound();
    object().get<Canvas>()->setEnabled(false);
}
