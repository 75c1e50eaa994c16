/*
 * Plays commands on the hub against a test server and checks how a card launches its run, how the
 * run's bundle is cached, and how the popups, the match overlays and the back key behave. The
 * launch tests share two helpers, one that completes a launch and counts the downloads, and one
 * that expects the launch to end in an error. Both finish on the hub, so they can follow each
 * other in any order. A test that sets a server fault sets Fault::None again before it expects a
 * launch to succeed.
 */
#include "engine/content/Archive.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/MultiPlayer/Entry/MatchRequestPopup.h"
#include "game/Scripts/MultiPlayer/SocketController.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/Scripts/View/Home/HomeScreenEnv.h"
#include "game/Scripts/View/Loading/AssetBundleManager.h"
#include "platform/Browser.h"
#include "tests/game/hub/LoopTest.h"

using server::Fault;
using testing::HasSubstr;

namespace {

constexpr std::string_view kBundlePath = "/bundles/City.bundle";

class HubTest : public LoopTest {
protected:
    static engine::Path cachedFile() {
        return engine::dataFolder() / "newassetBundles/cityenvironment";
    }
    /// Launches City, returns to the hub, and tells how often its bundle was fetched.
    size_t downloadsOfALaunch() {
        // The leading "requests" drops what was logged earlier, so the count covers this launch
        // alone.
        play("requests; launch City");
        const size_t downloads = sentTo(kBundlePath).size();
        play("tap buttonPause; tap Quit; tap Leave; until scene Shell; signin");
        return downloads;
    }
    void expectTheLaunchToFail() {
        // Taps the card on show, so the hub must be in front. A tap and not "launch" is used, as
        // the run never starts.
        play("tap tapToPlayBtn; until popups GlobalErrorPopup; wait 1");
        EXPECT_TRUE(shows("Could not load game content"));
        // A file left behind by a failed download could be taken for a finished one at the next
        // launch.
        EXPECT_FALSE(exists(cachedFile()));
        play("tap OK; wait 1; until screen HomeScreenScreen");
    }
};

TEST_F(HubTest, ABundleIsFetchedOnceForEachVersion) {
    // The first launch has to fetch the bundle, and the second finds it in the cache.
    EXPECT_EQ(downloadsOfALaunch(), 1);
    EXPECT_EQ(downloadsOfALaunch(), 0);

    // The file is an older one, and a launch that learned of the new version was cancelled.
    const float version = AssetBundleManager::GetEnvBundleInfo("City").version;
    // The stored record says that version 0.5 was downloaded in full, and the call below then
    // announces the real version. The file is still there, yet it must be fetched once more.
    engine::preferences().setString("CityBundleInfo",
                                    R"({"version":0.5,"isDownloadFinished":true})");
    AssetBundleManager::SetEnvBundleVersion("City", fmt::format("{}", version));
    play("tap home");
    EXPECT_EQ(downloadsOfALaunch(), 1);
    // A version with a decimal comma is refused, and not read as 1.
    EXPECT_FALSE(AssetBundleManager::SetEnvBundleVersion("City", "1,5"));
}

TEST_F(HubTest, LongEveryCardLeadsIntoItsOwnRun) {
    for (const Environment environment : engine::valuesOf<Environment>()) {
        play(fmt::format("launch {}; autoplay 2", nameOf(environment)));
        play("tap buttonPause; tap Quit; tap Leave; until scene Shell; signin");
        // sentTo empties the log in each round, so the first record is the one posted on leaving
        // this run. If none was posted, at() throws.
        EXPECT_EQ(sentTo(kRecordPath).at(0)["environment"].asText(), nameOf(environment));
    }
}

TEST_F(HubTest, ADownloadThatFailsLeadsBackToAPlayableCard) {
    // The rounds share one session, so each also proves that the card could be tapped again after
    // the fault before it.
    for (const Fault fault : {Fault::CutShort, Fault::NotFound, Fault::Garbage, Fault::Empty}) {
        SCOPED_TRACE(nameOf(fault));
        server().setFault(kBundlePath, fault);
        expectTheLaunchToFail();
    }
    server().setFault(kBundlePath, Fault::None);
    EXPECT_EQ(downloadsOfALaunch(), 1);
}

TEST_F(HubTest, ADamagedOrEmptyCachedBundleIsThrownAway) {
    downloadsOfALaunch();
    std::string bytes = engine::readFile(cachedFile());
    // Half of the bytes make an archive that is cut off. The failed launch must delete it, which
    // is why the next one downloads again.
    engine::writeFile(cachedFile(), bytes.substr(0, bytes.size() / 2));
    expectTheLaunchToFail();

    EXPECT_EQ(downloadsOfALaunch(), 1);
    // This archive can be read, but its entry's name climbs two folders up. The launch must fail,
    // and nothing may be written at that place.
    engine::Archive::write(cachedFile(), {{"../../escaped", "x"}});
    expectTheLaunchToFail();
    EXPECT_FALSE(exists(cachedFile().parent_path() / "../../escaped"));
}

TEST_F(HubTest, AFailedLinkGivesThePlayButtonBack) {
    // There is no expectation here because the commands are the check: a button that stayed
    // disabled after one fault would stop the next round at its first tap.
    for (const Fault fault : {Fault::Refuse, Fault::HangUp, Fault::Garbage}) {
        server().setFault("/asset/fetch-asset-bundle", fault);
        play("tap tapToPlayBtn; until popups GlobalErrorPopup; wait 0.5; tap OK; wait 1");
    }
    server().setFault("/asset/fetch-asset-bundle", Fault::None);
    play("launch City");
}

TEST_F(HubTest, SwipesStepTheCardsAndAnAdUnlocksOneForGood) {
    // The first drag goes 300 to the right on the first card, which has none before it. The second
    // goes left by only 100. Neither may change the card.
    play("drag 100 500 400 500; drag 300 500 200 500");
    EXPECT_EQ(HomeScreen::Instance->current, 0);
    const std::string toSteamPunk = "swipe left; swipe left; swipe left; ";
    // An ad closed early must leave the card locked, so that watchAdBtn is still there to be
    // tapped below. The single unlock request counted afterwards covers both attempts.
    play(toSteamPunk + "tap watchAdBtn; wait 0.5; tap CloseAd; wait 2");
    play("tap watchAdBtn; watchad; wait 1");
    EXPECT_EQ(sentTo("/environment/environment-unlock").size(), 1);
    // After the restart the hub begins at the first card again, hence the same swipes. The play
    // button then shows that the unlock was kept.
    EXPECT_THAT(playAfterRestart("signin; " + toSteamPunk + "controls").dump(),
                HasSubstr("tapToPlayBtn"));
}

TEST_F(HubTest, TheRatingPromptComesAtExactlyFiveAndNeedsAStar) {
    // A count of 6 is already past the prompt, so no popup may open.
    Modules::rateShowCount = 6;
    play("tap home; wait 1; until popups none 0");
    Modules::rateShowCount = 5;
    // Star3, Star1 and Submit leave the popup open. Star4 and Submit then close it and open a web
    // page.
    play("tap home; wait 1; tap Star3; tap Star1; tap Submit; wait 1; until popups RatingPopup 0");
    play("tap Star4");
    play("tap Submit; until popups none");
    EXPECT_THAT(service<platform::Browser>().lastOpened(), HasSubstr("http"));
}

TEST_F(HubTest, TheWaitForAMatchHidesTheCardsFigures) {
    // True if either figure shows, so the EXPECT_FALSE below demands that both are hidden.
    const auto figuresShown = [] {
        const HomeScreenEnv& card = *HomeScreen::Instance->envScriptList.at(Environment::City);
        return card.character->isActive() || card.modelsList.front()->isActive();
    };
    Modules::isAcceptRematch = true;
    play("tap home; wait 1");
    EXPECT_TRUE(shows("Rematched!"));
    EXPECT_FALSE(figuresShown());
    MatchRequestPopup::hideWaitingOverlays(); // The server has answered.
    EXPECT_TRUE(figuresShown());
}

TEST_F(HubTest, HomeFromAMatchResultWaitsForTheConnectionToOfferTheMatchModes) {
    // The connection must be up first, or CloseSocket would have nothing to close.
    play("until connected true");
    Modules::isMpHome = true;
    SocketController::instance->CloseSocket();
    play("tap home; wait 1");
    EXPECT_FALSE(navigator().isShown(PopupName::SelectMPGameMode));
    // The flag has to outlast the visit without a connection, since it is what brings up the match
    // modes now. Showing them clears it.
    play("until connected true; tap home; until popups SelectMPGameMode");
    EXPECT_FALSE(Modules::isMpHome);
}

TEST_F(HubTest, TheBackKeyAsksBeforeQuitting) {
    // Back goes to whatever lies on top: the first press closes the share sheet, and only the next
    // one asks about quitting.
    play("tap Share; tap ShareLink; wait 0.1; back");
    EXPECT_FALSE(shows("Copy link") || shows("quit the game")) << "the sheet took the key";
    play("back; tap ExitNo");
    EXPECT_FALSE(world().wantsToQuit());
    play("back; tap ExitYes");
    EXPECT_TRUE(world().wantsToQuit());
}

} // namespace
