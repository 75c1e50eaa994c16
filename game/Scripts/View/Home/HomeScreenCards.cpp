/*
 * Builds the hub's environment cards from the server's list and steps through them one at a time.
 * A good reply replaces the whole set, after which showCard switches on the card at current; the
 * arrow buttons and Swipe2 move it by one. A card leads to play or, while its environment is
 * locked, to an ad that unlocks it. envList keeps the cards in order for stepping and
 * envScriptList finds the same cards by environment, so the two must be refilled together.
 */
#include "engine/ui/Button.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/GameData.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/Scripts/View/Home/HomeScreenEnv.h"

using Trevanto::api;

namespace {

struct EnvironmentData {
    std::string environment;
    bool adsWatched = false;
};
RECORD(EnvironmentData, environment, adsWatched)

constexpr int kUnlockAdSlot = 2;
constexpr float kListRetrySeconds = 5;

} // namespace

void HomeScreen::SetEnvinHome() {
    api().GetEnvironment({}, {this, &HomeScreen::onSuccess}, {this, &HomeScreen::onListFailed});
}

// Without cards there is nothing to play, so the hub keeps asking.
void HomeScreen::onListFailed(const std::string&) {
    Log::warning("The environments did not arrive");
    // Cards from an earlier reply stay usable, so a failed refresh is not repeated. Without a
    // token the asking stops as well.
    if (envList.empty() && !GameData::Token().empty())
        invoke(&HomeScreen::SetEnvinHome, kListRetrySeconds);
}

void HomeScreen::onSuccess(const std::string& reply) {
    const auto list = Trevanto::openReply<std::vector<EnvironmentData>>(reply);
    // The old cards are destroyed only after this test, so an unusable reply leaves them in place.
    if (!list)
        return onListFailed(reply);
    for (const Ref<Object>& card : std::exchange(envList, {}))
        card->destroy();
    envScriptList.clear();
    // Names that match no Environment are skipped. An environment that has no ad flag starts
    // unlocked, whatever the server says of it.
    for (const EnvironmentData& entry : *list)
        if (const auto environment = engine::enumNamed<Environment>(entry.environment))
            addCard(*environment, entry.adsWatched || !unlockAdFlagOf(*environment));
    showCard(current);
}

void HomeScreen::addCard(Environment environment, bool isUnlocked) {
    Object& object = instantiate(cardTemplate(environment), contentEnvironment);
    const Ref<HomeScreenEnv> card = object.get<HomeScreenEnv>();
    envList.emplace_back(object);
    envScriptList[environment] = card;
    card->setUnlocked(isUnlocked);
    card->tapToPlayBtn->onClick.listen(this, [=, this] { play(environment); });
    card->watchAdBtn->onClick.listen(this, [=, this] { offerUnlock(environment); });
}

Ref<Object> HomeScreen::cardTemplate(Environment environment) const {
    const std::array byEnvironment{CityPrefeb,  forestPrefeb,    SeaPrefeb,    SteamPunkPrefeb,
                                   TokyoPrefeb, CandyLandPrefeb, WinterPrefeb, DreamPrefeb};
    // The array has to follow the order of Environment, because the enum's value is the index;
    // at() throws for a value beyond the last template.
    return byEnvironment.at(size_t(environment));
}

void HomeScreen::showCard(int index) {
    const int last = int(envList.size()) - 1;
    setCurrentCardActive(false);
    // With three cards last is 2, so index 3 becomes 2 and index -1 becomes 0. With none last is
    // -1; the outer max still gives 0, and both arrows go off, since neither 0 > 0 nor 0 < -1
    // holds.
    current = std::max(std::min(index, last), 0);
    // A list can arrive after the player has left the hub; the card then stays off, and its intro
    // and sound do not start behind another page.
    setCurrentCardActive(isActive);
    refreshCardModels();
    leftBtn->setActive(current > 0);
    rightBtn->setActive(current < last);
}

void HomeScreen::setCurrentCardActive(bool active) {
    if (current < int(envList.size()))
        envList[current]->setActive(active);
}

void HomeScreen::showCardModels(bool isShown) {
    for (const Ref<Object>& card : envList)
        card->get<HomeScreenEnv>()->showModels(isShown);
}

void HomeScreen::offerUnlock(Environment environment) {
    // The card is looked up when the ad has paid out, not captured beforehand, because a refresh
    // may have replaced it meanwhile.
    const auto unlock = [=, this] {
        envScriptList.at(environment)->setUnlocked(true);
        CallAPIUnlockEnvironment(std::string(nameOf(environment)));
    };
    PlayButtonSound();
    // The flag can be dereferenced because only a card whose environment has one starts locked and
    // shows this button.
    AdManager::offer(*unlockAdFlagOf(environment), kUnlockAdSlot, {this, unlock});
}

void HomeScreen::CallAPIUnlockEnvironment(const std::string& name) {
    const auto onAnswer = [](const std::string& reply) {
        if (Trevanto::isAccepted(reply))
            Log::info("Environment Unlocked Successfully");
    };
    api().SaveEnvironmentUnlockData({name}, {this, onAnswer},
                                    api().logOnly("The unlock was not reported"));
}
