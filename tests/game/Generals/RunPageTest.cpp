/*
 * Plays whole runs on the game page and checks pausing, revives, contests, power-ups, swipes and
 * quitting. Tests open the menu, start a run on a still track, and then mix driver commands, which
 * let time pass, with direct reads and writes of the game's global state. Those globals are
 * touched only after the first command has started the game, while options are set before it.
 * Expected times and sums follow from the waits in the command strings.
 */
#include "engine/audio/AudioSource.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/StartUp/PendingRuns.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Hud/PanelShowUseItem.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/MainGame/Popups/MessageSaveMe.h"
#include "game/Scripts/MainGame/Setup/ListResourcesGame.h"
#include "platform/Settings.h"
#include "tests/game/GameTest.h"

using namespace Modules;
using testing::HasSubstr;
using testing::Not;

namespace {

class RunPageTest : public GameTest {
protected:
    void openMenu() {
        // Options count only until the driver is built, which the first play below does. The fixed
        // seed makes the runs repeatable.
        options.run = Environment::City;
        options.seed = 1;
        play("until status play");
        // Set before the reset, so that the page starts over with this value.
        gameGuide = "NO";
        PageMainGame::Instance->ResetGame();
        play("wait 0.2");
    }
    /// On a track that stands still, so that nothing happens but what the test does.
    void startRun() {
        play("tap Play; until status play");
        // Stopped only once the run is on, and the maximum too, so that the speed has nothing to
        // climb to.
        speedGame = maxSpeedGame = 0;
    }
    void beginStillRun() {
        openMenu();
        startRun();
    }
    void crash() {
        // Hits the hero directly, as a still track brings no barrier. The wait gives the revive
        // box time to open, so tests can tap it at once.
        runHero().ColliderWithBarrier(TypeFalling::front);
        play("wait 1.5");
    }
    void collect(TypeItems item) { runHero().RunFunctionItem(item, 0, false); }
    std::string requests() { return play("requests").dump(); }
    std::string storedResult() { return engine::preferences().getString(EventDataKey); }
};

// The count takes between 1.5 and 2.5 seconds. Losing focus after one second must cancel it, so
// time still stands after four more, and a new tap counts from the start.
TEST_F(RunPageTest, ResumingCountsDownAndPausingCancelsTheCount) {
    beginStillRun();
    play(
        "tap buttonPause; until popups PauseMenu; tap Resume; wait 1; focus off; focus on; wait 4");
    EXPECT_EQ(Time::scale(), 0);
    play("tap Resume; wait 1.5");
    EXPECT_EQ(Time::scale(), 0);
    play("wait 1");
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(RunPageTest, EachPausedVolumeMovesOnlyItsOwnSoundsAndIsKept) {
    // Gathers the distinct volumes, so a set of one value proves that the sources agree.
    const auto effects = [] {
        std::set<float> volumes;
        for (const Ref<AudioSource>& each : ListResourcesGame::instance->audioSource)
            volumes.insert(each->volume);
        return volumes;
    };
    beginStillRun();
    const AudioSource& music = *PageMainGame::Instance->object().get<AudioSource>();
    play("tap buttonPause; until popups PauseMenu; wait 0.5; drag 342 440 20 440");
    EXPECT_EQ(music.volume, 0);
    EXPECT_EQ(effects(), std::set{1.0f});
    play("drag 342 372 20 372");
    EXPECT_EQ(effects(), std::set{0.0f});
    EXPECT_EQ(std::pair(GetMusicData(), GetGameSoundData()), std::pair(0.0f, 0.0f));
}

TEST_F(RunPageTest, RevivesCostOneKeyThenFiveAndTheRunEndsWithoutEnough) {
    beginStillRun();
    totalKey = 8;
    coinPlayer = 30;
    // The first revive takes 8 keys to 7 and the second takes 7 to 2, too few for a third.
    for (const int keysLeft : {7, 2}) {
        crash();
        play("tap savemeBtn1; until status play; wait 2.5");
        EXPECT_EQ(totalKey, keysLeft);
    }
    crash();
    // Read after the last crash, so the 30 coins of the run are seen to arrive when it ends, not
    // at a revive.
    const std::int64_t coinsBefore = totalCoin;
    play("hold on; tap savemeBtn1");
    EXPECT_NE(statusGame, StatusGame::play);
    EXPECT_EQ(std::tuple(totalKey, totalCoin, nu), std::tuple(2, coinsBefore + 30, 1));
}

TEST_F(RunPageTest, OnlyAnAdWatchedToItsEndRevives) {
    beginStillRun();
    crash();
    // Closing the ad early leaves the run over but the offer open, so the same button can be
    // tapped again.
    play("tap AdBU; wait 0.5; tap CloseAd; wait 0.5");
    EXPECT_EQ(statusGame, StatusGame::over);
    play("tap AdBU; watchad; until status play");
    EXPECT_EQ(std::tuple(nu, BlasterCollectedfromAds), std::tuple(1, 1));
    EXPECT_THAT(requests(), HasSubstr("reborn"));
}

/// How the player gets rid of an ad that does not pay, and what they choose after it.
struct ReviveWithoutAd
    : RunPageTest,
      testing::WithParamInterface<std::tuple<std::string_view, std::string_view>> {};

// The box stays open with its countdown stopped, and the keys or a tap outside decide.
TEST_P(ReviveWithoutAd, TheBoxWaitsForTheKeysOrATapOutside) {
    const auto& [dismissal, choice] = GetParam();
    beginStillRun();
    crash();
    // With no ad to fill the request, the tap on the ad button leads to the popup that this
    // dismissal waits for.
    if (dismissal.find("NoAds") != std::string_view::npos)
        settings().ads.behaviour = AdBehaviour::NoFill;
    play(fmt::format("wait 2; tap AdBU; wait 1; {}; wait 1", dismissal));
    const Text& countdown = *MessageSaveMe::Instance->timerTxt;
    // A copy, because the label's own text may change during the wait.
    const std::string shown = countdown.text;
    play("wait 8");
    EXPECT_TRUE(mesSaveMeBox->isActive());
    EXPECT_EQ(countdown.text, shown);
    EXPECT_EQ(statusGame, StatusGame::over);

    const std::int64_t keys = totalKey;
    play(fmt::format("{}; wait 0.5", choice));
    EXPECT_FALSE(mesSaveMeBox->isActive());
    // It is the first revive of the run, so it costs a single key. A tap outside gives the run up
    // instead, and the game's container goes inactive.
    if (choice == "tap savemeBtn1")
        EXPECT_EQ(std::tuple(statusGame, totalKey), std::tuple(StatusGame::play, keys - 1));
    else
        EXPECT_FALSE(containMainGame->isActive()) << "the run goes on";
}

// Two ways to dismiss times two choices make four cases.
INSTANTIATE_TEST_SUITE_P(
    Dismissals, ReviveWithoutAd,
    testing::Combine(testing::Values("tap CloseAd", "until popups NoAdsPopup; wait 4; tap NoAdsOk"),
                     testing::Values("tap savemeBtn1", "tap Outside")));

TEST_F(RunPageTest, AContestRunIsStoredOnFocusLossOnlyOnceStartedAndTimedFromItsStart) {
    openMenu();
    IsEvent = "1";
    eventTimer = Time::utcNow() + std::chrono::hours(1);
    // Losing focus in the menu, before any run, must leave no stored result even in a contest.
    play("focus off; focus on; tap Resume; wait 4");
    EXPECT_EQ(storedResult(), "");
    startRun();
    play("wait 5; focus off");
    // The stored result is a list of runs and the time is text in seconds. Five were waited out;
    // the upper bound leaves room for the start of the run.
    const auto seconds = std::stoll(engine::Json::parse(storedResult())[0]["play_time"].asText());
    EXPECT_THAT(seconds, testing::AllOf(testing::Ge(5), testing::Le(10)));
}

TEST_F(RunPageTest, AContestRevivesForFreeAndItsEndClosesTheOffer) {
    beginStillRun();
    IsEvent = "1";
    eventTimer = Time::utcNow() + std::chrono::hours(26) + std::chrono::seconds(30);
    crash();
    // Of the 26 hours and 30 seconds, the crash has used up at least 1.5, which leaves 28 whole
    // seconds and 26 hours written as 1 day and 2.
    EXPECT_TRUE(shows("1D:02H:00M:28S"));
    // Nothing is tapped to revive: the run comes back by itself and no key is asked for.
    play("until status play 11; focus off; focus on; tap Resume; wait 2.5");
    EXPECT_THAT(storedResult(), HasSubstr(R"("isEvent":"1")"));

    crash();
    coinPlayer = 30;
    const std::int64_t coinsBefore = totalCoin;
    // The contest ends while the offer is open, so the free revive that worked before must not
    // come, and the run's coins are paid out.
    eventTimer = Time::utcNow();
    play("hold on; wait 12");
    EXPECT_NE(statusGame, StatusGame::play);
    EXPECT_EQ(totalCoin, coinsBefore + 30);
}

TEST_F(RunPageTest, APowerUpRenewedWhileItsPanelClosesStays) {
    beginStillRun();
    collect(TypeItems::sneaker);
    // Just past the 15 seconds that the power-up lasts, while its panel is still closing. The
    // second one must run its own full time: in use at 14.8 seconds, gone by 15.5, and with one
    // panel, not two.
    play("wait 15.1");
    collect(TypeItems::sneaker);
    play("wait 14.8");
    EXPECT_TRUE(usePower);
    EXPECT_EQ(containMesItems->childCount(), 1);
    play("wait 0.7");
    EXPECT_FALSE(usePower);
    EXPECT_EQ(containMesItems->childCount(), 0);
}

TEST_F(RunPageTest, APanelShowsThePowerUpsOwnSecondsAndStopsWithIt) {
    const auto secondsOn = [](TypeItems kind) {
        return partOf<Text>(PanelShowUseItem::of(kind)->object(), "Timer").text;
    };
    const auto after = [](TypeItems kind, double seconds) {
        // Part seconds count as a whole one: with 7.5 left, the panel shows 8.
        return std::to_string(int(std::ceil(GetTimeItemUse(kind).x - seconds)));
    };
    beginStillRun();
    collect(TypeItems::magnet);
    EXPECT_EQ(secondsOn(TypeItems::magnet), after(TypeItems::magnet, 0));
    // Into its last seconds, where it blinks, at a moment when the blinking hides it.
    const double blinkingHidden = GetTimeItemUse(TypeItems::magnet).x - 2.5;
    // Leaves 2.5 seconds, shown as 3.
    play("wait " + std::to_string(blinkingHidden));
    EXPECT_EQ(secondsOn(TypeItems::magnet), after(TypeItems::magnet, blinkingHidden));
    collect(TypeItems::jetpack);
    // As long as the magnet had left. If its clock went on under the jetpack it would now be at
    // zero, so an unchanged number proves that it stopped.
    play("wait 2.5");
    EXPECT_EQ(secondsOn(TypeItems::magnet), after(TypeItems::magnet, blinkingHidden));
    // It stands still in sight.
    EXPECT_TRUE(
        partOf<Text>(PanelShowUseItem::of(TypeItems::magnet)->object(), "Timer").isEnabled());
    EXPECT_EQ(secondsOn(TypeItems::jetpack), after(TypeItems::jetpack, 2.5));
}

TEST_F(RunPageTest, TheLastBoosterIsSpentOnceAndItsButtonGoes) {
    openMenu();
    // Set between the menu and the start, so the run begins with exactly one booster to offer.
    totalScoreBooster = 1;
    startRun();
    play("wait 0.5; tap Look; wait 1");
    EXPECT_EQ(std::tuple(totalScoreBooster, xPointPlayer), std::tuple(0, 2));
    EXPECT_THAT(play("controls").dump(), Not(HasSubstr("Look")));
}

TEST_F(RunPageTest, ATouchSwipesOnceAndOnlyPastTheThreshold) {
    beginStillRun();
    // A drag of 50 is too short to change lanes. The next one is 460 long, yet the hero moves by
    // one lane only, from 0 to -1.
    play("drag 270 500 220 500; wait 0.5");
    EXPECT_EQ(runHero().numberLaneOld, 0);
    play("drag 500 500 40 500; wait 0.5");
    EXPECT_EQ(runHero().numberLaneOld, -1);
    play("doubletap; wait 0.2");
    EXPECT_TRUE(useShield);
}

TEST_F(RunPageTest, QuittingReportsTheRunAndKeepsAnotherRunsRecord) {
    beginStillRun();
    // Puts another run's record in the store first, which this run's own report must not remove.
    PendingRuns::keep({.environment = "City", .recordId = "another"});
    coinPlayer = 17;
    play("tap buttonPause; tap Quit; tap Leave");
    EXPECT_THAT(storedResult(), HasSubstr(R"("recordId":"another")"));
    EXPECT_THAT(requests(), HasSubstr("submitScore"));
    play("until scene Shell");
    // The pause menu had stopped time, and it must run again in the next scene.
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(RunPageTest, QuittingFromTheMenuReportsNothing) {
    openMenu();
    play("tap Home; tap Leave; until scene Shell");
    // No run was started, so there is no score to send.
    EXPECT_THAT(requests(), Not(HasSubstr("submitScore")));
}

} // namespace
