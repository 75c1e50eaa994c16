/*
 * Checks the popups and panels that lie over whatever page is open: the error popup, the expired
 * session, the offline panel and the pause that an outage causes. The tests compare the pressable
 * controls and shown texts before, during and after. The last one reads the log file to see what a
 * caught error leaves there.
 */
#include "engine/audio/Mixer.h"
#include "engine/storage/Storage.h"
#include "game/UISystem/Popups/GlobalErrorPopup.h"
#include "tests/game/GameTest.h"
#include "tests/support/CaughtErrors.h"

namespace {

using SharedPopups = GameTest;

size_t soundsHeard() {
    return service<engine::Mixer>().played().size();
}

TEST_F(SharedPopups, AnErrorCoversTheScreenUntilItIsClosed) {
    play("until screen LoginScreenScreen; wait 0.5");
    // Recorded while nothing covers the screen, and compared at the end to show that each control
    // can be pressed again.
    const engine::Json uncovered = play("controls")["controls"];
    GlobalErrorPopup::Raise("First");
    // Raised while the first is still up: the newer text replaces it, and one OK is enough to
    // close both.
    GlobalErrorPopup::Raise("Second");
    play("wait 0.5");
    EXPECT_TRUE(shows("oops!") && shows("Second") && !shows("First"));
    EXPECT_EQ(play("controls")["controls"].size(), 1);

    const size_t before = soundsHeard();
    play("tap OK; until popups none; wait 0.5");
    // Comparing counts shows that closing makes exactly one sound, which a search by name would
    // not.
    EXPECT_EQ(soundsHeard(), before + 1);
    EXPECT_EQ(play("controls")["controls"], uncovered);
}

TEST_F(SharedPopups, AnExpiredSignInLeadsToTheLoginScreen) {
    play("signin");
    navigator().ShowPopup(PopupName::SessionExpirePopup);
    // The error arrives with the session popup already up, and OK must still lead to the login
    // screen with no popup left behind.
    GlobalErrorPopup::Raise("Refused");
    play("tap OK; until screen LoginScreenScreen; until popups none");
}

TEST_F(SharedPopups, TheOfflinePanelFollowsTheNetworkAcrossScenes) {
    play("until screen LoginScreenScreen");
    // Changes the scene before the network goes, so the panel has to have survived the change or
    // been made anew.
    world().loadScene(kShellScene);
    play("wait 3; online off");
    EXPECT_TRUE(shows("No connection"));
    EXPECT_EQ(play("controls")["controls"].size(), 0);
    play("online on");
    EXPECT_FALSE(shows("No connection"));
}

TEST_F(SharedPopups, AnOutagePausesARunAndLeavesItPaused) {
    options.run = Environment::City;
    play("until status play; online off; until popups PauseMenu; online on; wait 1");
    // The network is back by now, but the run waits for the player: the time scale is still 0.
    EXPECT_EQ(Time::scale(), 0);
}

TEST_F(SharedPopups, CaughtErrorsReachTheLogFileOnceWhileLoggingIsOff) {
    play("until screen LoginScreenScreen");
    world().loadScene(kShellScene);
    play("wait 0.1");
    Log::info("Chatter");
    // Announces the error before it is reported.
    const ExpectCaught expected("Broken");
    engine::reportCaught("Here", engine::Error("Broken"));
    const std::string log = engine::readFile(engine::dataFolder() / "trevanto.log");
    EXPECT_THAT(log, testing::EndsWith(" - Exception: Broken\nStackTrace: Here\n"));
    // First and last position agree when the text occurs once. The check before has already ruled
    // out that it is absent.
    EXPECT_EQ(log.find("Broken"), log.rfind("Broken"));
    EXPECT_EQ(log.find("Chatter"), log.npos);
}

} // namespace
