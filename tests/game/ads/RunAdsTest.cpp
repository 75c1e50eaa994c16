/*
 * Plays the ad offers made during a run: shields from the in-game popup and a blaster at a revive.
 * The track is halted first, then an offer is opened and its ads are watched, closed or made to
 * fail. Shields and time scale are compared as a pair, because a paid offer must both pay and let
 * the run go on, while an unpaid one does neither. Two tests end with a restart and read the
 * wallet anew, so that what counts is what was kept.
 */
#include "platform/Settings.h"
#include "tests/game/hub/LoopTest.h"

using namespace Modules;

namespace {

class RunAdsTest : public LoopTest {
protected:
    /// On a track that stands still, so that the hero lives to see the offers.
    void launchStillRun() {
        play("launch City");
        speedGame = maxSpeedGame = 0;
    }
    void openOffer() { play("wait 181; tap AdOffer; until popups InGameAdPopup"); }
    // Ends the current game, so read the live totals and finish the run before calling it.
    engine::Json walletAfterRestart() { return playAfterRestart("signin; state")["wallet"]; }
};

TEST_F(RunAdsTest, LongTheOfferGivesFiveShieldsForOneAdAndTenForTwo) {
    const std::int64_t before = totalShields;
    launchStillRun();
    openOffer();
    play("tap OneAdButton; watchad; until status play; wait 3");
    EXPECT_EQ(std::tuple(totalShields, Time::scale()), std::tuple(before + 5, 1));

    play("wait 8");
    // The first of the two ads pays nothing yet and time stays at 0. The second brings all ten at
    // once, so the total goes from 5 to 15 over the start.
    openOffer();
    play("tap TwoAdsButton; watchad; wait 3");
    EXPECT_EQ(std::tuple(totalShields, Time::scale()), std::tuple(before + 5, 0));
    play("tap TwoAdsButton; watchad; wait 3");
    EXPECT_EQ(std::tuple(totalShields, Time::scale()), std::tuple(before + 15, 1));

    endRun(40, 0);
    EXPECT_EQ(walletAfterRestart()["shields"].asInt(), before + 15);
}

TEST_F(RunAdsTest, LongAnOfferWhoseAdDoesNotPayStaysOpenOverTheStoppedRun) {
    const std::int64_t before = totalShields;
    launchStillRun();
    openOffer();
    // An ad closed early, one that fails and one that is not there come in turn, and after all
    // three the popup must still be open with time at 0.
    play("tap OneAdButton; wait 1; back; until ad false 0.1; wait 4");
    EXPECT_EQ(state()["popups"].dump(), R"(["InGameAdPopup"])") << "the ad took the back key";
    settings().ads.behaviour = AdBehaviour::Fail;
    play("tap OneAdButton; wait 1");
    settings().ads.behaviour = AdBehaviour::NoFill;
    play("tap TwoAdsButton; tap NoAdsOk; wait 1");
    EXPECT_EQ(std::tuple(totalShields, Time::scale()), std::tuple(before, 0));

    settings().ads.behaviour = AdBehaviour::Normal;
    play("tap OneAdButton; tap NoAdsOk; wait 1"); // That press has set the ads loading again.
    play("tap OneAdButton; watchad; wait 3");
    EXPECT_EQ(std::tuple(totalShields, Time::scale()), std::tuple(before + 5, 1));
}

TEST_F(RunAdsTest, ARevivesBlasterReachesTheServerOnceAndCostsNoKey) {
    // Holds the values expected at the end, not those at the start: one blaster more and the same
    // keys. From 3 blasters and 7 keys it would be 4 and 7.
    const auto before = std::tuple(totalBlaster + 1, totalKey);
    launchStillRun();
    runHero().ColliderWithBarrier(TypeFalling::front);
    play("wait 1.5; tap AdBU; watchad; until status play; wait 3");
    endRun(40, 0);
    const engine::Json wallet = walletAfterRestart();
    EXPECT_EQ(std::tuple(wallet["blasters"].asInt(), wallet["keys"].asInt()), before);
}

} // namespace
