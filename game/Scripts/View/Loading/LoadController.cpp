/*
 * Carries a launch from the stored bundle link to the run scene. DownloadAssetBundle renews the
 * terrain pool and starts the fetch, GetObjectList hands the templates to that pool, and CallRun
 * has it build, waits for the bar to fill and then loads the scene. assetBundleLinks must be set
 * before the start. If no templates arrive or the pool comes out empty, reject sends the player
 * back to the hub.
 */
#include "game/Scripts/View/Loading/LoadController.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/MainGame/Setup/CreatePoolTerrains.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/UISystem/Popups/GlobalErrorPopup.h"

namespace {

constexpr float kPauseBeforeBuilding = 1;
constexpr float kPauseWhenFull = 1.2f;

CreatePoolTerrains& pool() {
    return *Modules::currentPooTerrains->get<CreatePoolTerrains>();
}

} // namespace

COMPONENT(LoadController, Component) {
    REQUIRED(imgProgress, poolOthers);
}

void LoadController::DownloadAssetBundle(Environment env) {
    // CheckProgress ends as soon as the fill reaches 1, so a bar left full by an earlier load
    // would end its wait at once.
    imgProgress->fillAmount = 0;
    Modules::currentPooTerrains = EnvironmentManager::Instance->renewPool(env);
    start(AssetBundleManager::instance->COR_DownloadAssetBundleFromURL(
        assetBundleLinks, std::string(bundleNameOf(env)), env,
        {this, &LoadController::GetObjectList}));
}

void LoadController::GetObjectList(const AssetBundleManager::Templates& templates,
                                   Environment env) {
    if (templates.empty())
        return reject(env);
    pool().listTypeTerrain = templates;
    Modules::poolTerrains = Modules::currentPooTerrains;
    if (!Modules::poolOthers)
        Modules::poolOthers = instantiate(poolOthers);
    start(CallRun(env));
}

Routine LoadController::CallRun(Environment env) {
    co_await waitSeconds(kPauseBeforeBuilding);
    pool().CallStart();
    // Tested before CheckProgress, so that the bar does not wait on a pool with nothing to build.
    if (pool().totalObject == 0)
        co_return reject(env);
    co_await CheckProgress();
    invoke(&LoadController::NextScene, kPauseWhenFull);
}

Routine LoadController::CheckProgress() {
    while (imgProgress->fillAmount < 1) {
        co_await nextFrame();
        imgProgress->fillAmount = pool().GetPercent();
    }
}

void LoadController::NextScene() {
    world().loadScene(kRunScene);
}

void LoadController::reject(Environment env) {
    // Without this the next launch would find the same file in the cache and fail on it again.
    AssetBundleManager::instance->discard(env);
    giveUp();
}

// Static because the hub calls it as well, when the version of a link is no number and no load has
// begun.
void LoadController::giveUp() {
    GlobalErrorPopup::Raise(LocalizationManager::FindKeyEntry("Loading/Failed"), "oops!");
    HomeScreen::Instance->cancelLaunch();
    navigator().ChangeScreen(ScreenName::HomeScreenScreen);
}
