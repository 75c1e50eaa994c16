/*
 * Takes a tap on a card to the loading or the matchmaking screen. play marks the run as ordinary,
 * has requestLink ask for the bundle's link and covers the hub; OnsuccessGetLink stores the
 * version and the URL before it changes the screen. Failures here and in the loading end in
 * cancelLaunch, which uncovers the hub and informs the pages that wait.
 */
#include "engine/ui/Button.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Generals/BundleVersions.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/Scripts/View/Home/HomeScreenEnv.h"
#include "game/Scripts/View/Loading/AssetBundleManager.h"
#include "game/Scripts/View/Loading/LoadController.h"

namespace {

struct AssetbundleLinkData {
    std::string version, assetBundleUrl, environment;
};
RECORD(AssetbundleLinkData, version, assetBundleUrl, environment)

} // namespace

void HomeScreen::play(Environment environment) {
    PlayButtonSound();
    Modules::IsEvent = "0";
    Modules::isMultiPlayer = false;
    requestLink(environment);
    pressedPlay_ = envScriptList.at(environment)->tapToPlayBtn->object();
    pressedPlay_->setActive(false);
    disableScreen->setActive(true);
}

void HomeScreen::requestLink(Environment environment) {
    // The choice has to be made before the screen changes, because LoadingScreen reads the current
    // environment when it is drawn.
    EnvironmentManager::Instance->changeEnvironment(environment);
    Trevanto::api().UpdateAssetBundleLink({std::string(nameOf(environment))},
                                          {this, &HomeScreen::OnsuccessGetLink},
                                          {this, &HomeScreen::OnFailedGetLink});
}

void HomeScreen::OnsuccessGetLink(const std::string& reply) {
    const auto link = Trevanto::openReply<AssetbundleLinkData>(reply);
    if (!link)
        return OnFailedGetLink(reply);
    // The version is recorded before any loading starts, since a new one marks the file on the
    // device as outdated. A version that is no number ends the launch through giveUp, which calls
    // cancelLaunch itself.
    if (!AssetBundleManager::SetEnvBundleVersion(link->environment, link->version))
        return LoadController::giveUp();
    LoadController::Instance->assetBundleLinks = link->assetBundleUrl;
    navigator().ChangeScreen(Modules::isMultiPlayer ? ScreenName::MatchMaking
                                                    : ScreenName::LoadingScreen);
}

void HomeScreen::OnFailedGetLink(const std::string& reply) {
    Log::warning("On falied to get Link ");
    cancelLaunch();
    Trevanto::showFailure(reply);
}

void HomeScreen::cancelLaunch() {
    // The exchange forgets the button, so a second cancel does not switch it on again. A launch
    // that called requestLink without play may have no button to restore.
    if (const Ref<Object> button = std::exchange(pressedPlay_, {}))
        button->setActive(true);
    disableScreen->setActive(false);
    OnLaunchCancelled();
}

void HomeScreen::readBundleVersions() {
    // isCached compares these values with the stored ones; an environment without a record gets
    // version 0.
    for (const Environment each : engine::valuesOf<Environment>())
        Modules::bundleVersionOf(each) = AssetBundleManager::GetEnvBundleInfo(nameOf(each)).version;
}
