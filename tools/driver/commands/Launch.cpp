/*
 * Starts a run in a chosen environment from the hub, through the same buttons a player taps. It
 * turns to the card, watches an ad if the card offers one, then waits for the scene before it taps
 * Play, and for the status after.
 */
#include "engine/ui/Button.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/Scripts/View/Home/HomeScreenEnv.h"
#include "tools/driver/Command.h"

namespace {

HomeScreenEnv& turnToCard(Driver& driver, Environment environment) {
    HomeScreen& home = *HomeScreen::Instance;
    if (!home.envScriptList.contains(environment))
        throw engine::Error("the hub has no card for {}", nameOf(environment));
    HomeScreenEnv& card = *home.envScriptList.at(environment);
    const auto wanted =
        std::ranges::find(home.envList, Ref<Object>(card.object())) - home.envList.begin();
    // The count is fixed before the first tap: from card 1 to card 3 it is two taps on rightBtn.
    for (auto steps = std::abs(wanted - home.current); steps > 0; --steps)
        driver.run(wanted > home.current ? "tap rightBtn" : "tap leftBtn");
    return card;
}

const Command launchCommand("launch", [](Call call) {
    Driver& driver = call.driver;
    driver.run("until screen HomeScreenScreen 1");
    if (turnToCard(driver, call.arguments.take<Environment>()).watchAdBtn->object().isActive()) {
        driver.run("tap watchAdBtn");
        driver.run("watchad");
    }
    driver.run("tap tapToPlayBtn");
    driver.run("until scene MainGame 60");
    driver.run("tap Play");
    driver.run("until status play");
});

} // namespace
