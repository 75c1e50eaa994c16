/*
 * Checks the two gifts that greet a player: the daily reward and the welcome for a referred
 * player. Scripts drive the app while faults set on the test server refuse a claim or lose its
 * answer, and the tests then compare popups, screens and wallet. The welcome tests share one path:
 * set a referrer, sign in, mark a first run as played, go home and see which screen comes up.
 */
#include "engine/net/HttpClient.h"
#include "engine/storage/Storage.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/UISystem/ViewController.h"
#include "tests/game/shop/StoreFixture.h"

namespace {

struct GreetingsTest : StoreFixture {
    // Sets the first-run mark before going home, then gives the welcome 2.5 seconds to replace the
    // home screen. Returns the name of whichever screen is up by then.
    std::string screenAfterAFirstRun() {
        engine::preferences().setString("IsPlayFirstTime", "true");
        play("tap home; wait 2.5");
        return state()["screen"].asText();
    }

    /// A referred player signs up, and the referral's first answer is lost under that fault.
    void signUpLosingTheReferral(server::Fault fault) {
        constexpr std::string_view kReferralPath = "/user/referralEarn";
        options.referrer = "WELCOME";
        // The fault must stand before the sign-up, because the referral is sent in the course of
        // it.
        driver().server().setFault(kReferralPath, fault);
        play("until screen LoginScreenScreen; tap GoogleButton; wait 1; tap emailField");
        play("type player@example.com; tap ContinueButton; until screen VerifyAgeScreen");
        play("tap okBtn");
        while (requestsTo(kReferralPath) == 0)
            play("wait 0.1");
        // The request has been counted but may still be in hand, so the fault stays a moment
        // longer to catch its answer too.
        play("wait 0.1");
        driver().server().setFault(kReferralPath, server::Fault::None);
        // With the fault gone, a repeat would now succeed; two seconds with the count still at 1
        // show that the app does not repeat it by itself.
        play("wait 2");
        EXPECT_EQ(requestsTo(kReferralPath), 1) << "asked again";
    }
};

TEST_F(GreetingsTest, TheDailyRewardIsOfferedAtTheStartUntilItIsCollected) {
    play("signin; tap home; wait 1");
    EXPECT_EQ(state()["popups"].size(), 0u) << "once a start";
    // Nothing was collected in the first start, so the next one must offer the reward again.
    playAfterRestart("until popups DailyRewardPopUp; wait 1; tap Collect; wait 1");
}

TEST_F(GreetingsTest, ThePlayerWhoSignsInAfterALogoutIsOfferedTheDailyRewardToo) {
    play("signin; tap Settings; wait 1; tap LogOut; wait 1; tap ConfirmLogOut");
    play("until screen LoginScreenScreen; tap GoogleButton; wait 1; tap emailField");
    play("type other@example.com; tap ContinueButton; until screen VerifyAgeScreen; tap okBtn");
    play("until popups DailyRewardPopUp");
}

TEST_F(GreetingsTest, EveryDayOfTheWeekPaysItsReward) {
    // One entry a day, with coins first; amounts left out are zero, so the third day pays 2500
    // coins and nothing else.
    const server::Goods week[] = {{500},  {0, 2},       {2500},          {0, 0, 5},
                                  {7500}, {0, 0, 0, 3}, {15'000, 10, 10}};
    play("signin; tap Rewards");
    for (const server::Goods& reward : week) {
        play("tap Daily; wait 1");
        // The skip of a day comes after the claim, so that the next pass finds the next day's
        // reward open.
        expectGain("tap Collect; wait 0.5; tap Close; wait 0.5; skip 24", reward);
    }
}

TEST_F(GreetingsTest, ARefusedDailyClaimCanBeTriedAgain) {
    constexpr std::string_view kClaimPath = "/reward/claim-dailyReward";
    play("signin; tap Rewards; tap Daily; wait 1");
    driver().server().setFault(kClaimPath, server::Fault::Refuse);
    play("tap Collect; wait 0.5; tap OK; wait 0.5");
    // A refused claim must not mark the day as collected, or the retry below would have no button
    // to tap.
    EXPECT_FALSE(shows("Come back tomorrow"));
    driver().server().setFault(kClaimPath, server::Fault::None);
    expectGain("tap Collect; wait 0.5; tap Close; wait 0.5", {.coins = 500});
}

TEST_F(GreetingsTest, ADailyRewardCollectedOnAnotherPhoneShowsAsCollected) {
    play("signin; tap Rewards; tap Daily; wait 1");
    // The popup is already open when this claim goes straight to the server for the same player,
    // so the app still offers Collect and learns of the claim only from the answer to its own.
    const engine::Json body = engine::Json::object({{"rewardId", "daily-1"}});
    const std::string secret = Trevanto::APIManager::EncryptAES(body.dump());
    const std::string token = registerPlayer(kPlayer)["token"].asText();
    engine::HttpClient().fetch({driver().server().address() + "/reward/claim-dailyReward",
                                "POST",
                                {{"Authorization", "Bearer " + token}},
                                engine::Json::object({{"encryptedData", secret}}).dump()});
    play("tap Collect; wait 1");
    EXPECT_TRUE(shows("You have already collected today's reward."));
    play("tap OK; wait 0.5");
    EXPECT_FALSE(canPress("Collect"));
    EXPECT_TRUE(shows("Come back tomorrow"));
    expectHeaderAgrees();
}

TEST_F(GreetingsTest, AReferredPlayerIsWelcomedOnceAndOnlyAtTheHub) {
    options.referrer = "WELCOME";
    play("signin");
    expectHeaderAgrees();
    engine::preferences().setString("IsPlayFirstTime", "true");
    // Leaves home for the shop at once and waits as long as a welcome may take, which must not
    // appear over the shop.
    play("tap home; tap shop; wait 2.5");
    EXPECT_EQ(state()["screen"].asText(), "ShopScreen");

    EXPECT_EQ(screenAfterAFirstRun(), "WelComeBonus_Screen");
    EXPECT_TRUE(shows("Juniper"));
    play("tap Claim; wait 0.5");
    // The first-run mark is set again, yet the claimed welcome does not return.
    EXPECT_EQ(screenAfterAFirstRun(), "HomeScreenScreen");
}

TEST_F(GreetingsTest, AReferralThatNeverReachedTheServerIsAskedForAgainAndWelcomed) {
    // This fault leaves the referral unpaid, so a later request can still earn the welcome.
    signUpLosingTheReferral(server::Fault::HangUp);
    play("tap Close; wait 0.5");
    expectHeaderAgrees();
    EXPECT_EQ(screenAfterAFirstRun(), "WelComeBonus_Screen");
    EXPECT_TRUE(shows("Juniper"));
}

TEST_F(GreetingsTest, AReferralPaidWithItsAnswerLostEndsWithTheWalletAndNoWelcome) {
    // Here the server has paid before the answer is lost, so asking again is told that the reward
    // is already claimed.
    signUpLosingTheReferral(server::Fault::CutShort);
    EXPECT_TRUE(shows("You have already claimed this reward."));
    play("tap OK; wait 0.5; tap Close; wait 0.5");
    expectHeaderAgrees();
    EXPECT_EQ(screenAfterAFirstRun(), "HomeScreenScreen");
}

TEST_F(GreetingsTest, NobodyElseIsWelcomed) {
    play("signin");
    EXPECT_EQ(screenAfterAFirstRun(), "HomeScreenScreen");
}

TEST_F(GreetingsTest, TheWelcomeWaitsForAPopupToClose) {
    options.referrer = "WELCOME";
    play("signin");
    engine::preferences().setString("IsPlayFirstTime", "true");
    play("tap home");
    navigator().ShowPopup(PopupName::DailyRewardPopUp);
    // Longer than the 2.5 seconds in which the welcome comes up when no popup is in its way.
    play("wait 3");
    EXPECT_EQ(state()["screen"].asText(), "HomeScreenScreen");
    play("tap Close; until screen WelComeBonus_Screen");
}

} // namespace
