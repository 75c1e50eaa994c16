/*
 * Takes the app through its splash under bad conditions and checks where it ends up and what it
 * sent on the way. A test arranges the trouble first, as a server fault, a stored token or a
 * stored record, and then lets the splash run, either for the first time or again through
 * reloadShell. Cases that need an account sign in before that reload, since the splash signs in by
 * itself only with a token. As the reload empties the request list, sentTo afterwards covers just
 * the new pass.
 */
#include "engine/storage/Storage.h"
#include "game/GlobalScript/GameData.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/Player.h"
#include "platform/PushMessaging.h"
#include "tests/game/startup/StartUpFixture.h"

#include <set>

using namespace testing;
using server::Fault, server::Update;

using SplashTest = StartUpFixture;

TEST_F(SplashTest, AFailedVersionCheckIsRepeatedWhenItsPopupCloses) {
    driver().server().setFault("/system/system-settings", Fault::HangUp);
    play("until popups GlobalErrorPopup; wait 1");
    // The attempt is empty because closing the popup is what repeats the check. Each fault must
    // therefore bring exactly one new request and one new popup.
    expectAPopupAtEveryFault("/system/system-settings", "");
    play("tap OK; until screen LoginScreenScreen");
}

TEST_F(SplashTest, AFailedAutoLoginIsRepeatedWhenItsPopupCloses) {
    play("signin");
    // Set after the sign-in, which supplies the token that the auto-login sends. The helper also
    // checks that this token survives each fault, so the last OK can still reach the home screen.
    driver().server().setFault("/user/auto-login", Fault::Refuse);
    reloadShell();
    play("until popups GlobalErrorPopup; wait 1");
    expectAPopupAtEveryFault("/user/auto-login", "");
    play("tap OK; until screen HomeScreenScreen");
}

TEST_F(SplashTest, AnExpiredTokenLeadsToTheLogin) {
    GameData::SetToken("stale");
    play("until popups SessionExpirePopup; wait 1");
    EXPECT_FALSE(hasPopup("GlobalErrorPopup"));
    play("tap OK; wait 3");
    // Still one request three seconds after OK: a stale token is not tried again, unlike a login
    // that failed for other reasons.
    EXPECT_THAT(sentTo("/user/auto-login"), SizeIs(1));
    play("signin");
}

TEST_F(SplashTest, MaintenanceEndsTheApp) {
    driver().server().setMaintenance(true);
    EXPECT_EQ(play("until popups UnderMaintainance; wait 3; state")["screen"].asText(),
              "SplashScreen");
    play("tap OK");
    EXPECT_TRUE(world().wantsToQuit());
}

TEST_F(SplashTest, AnOptionalUpdateCanWaitButAForcedOneBlocks) {
    driver().server().setUpdate(Update::Optional);
    play("until screen LoginScreenScreen; tap Later; signin");

    driver().server().setUpdate(Update::Forced);
    reloadShell();
    // Update is tapped and the notice must still be there three seconds later. The player has a
    // token from the first half, so only the notice keeps the auto-login from being sent.
    play("wait 3; tap Update; wait 3");
    EXPECT_TRUE(shows("Update Trevanto to keep playing"));
    EXPECT_THAT(sentTo("/user/auto-login"), IsEmpty());
}

TEST_F(SplashTest, WithoutAPushTokenItSignsInAfterFiveSeconds) {
    // Takes both callbacks and never calls them, so no push token and no error ever arrives.
    struct Silent final : platform::PushMessaging {
        void checkDependencies(Callback<const std::string&>) override {}
        void requestToken(Callback<const std::optional<std::string>&>) override {}
    };
    play("signin");
    world().provide<platform::PushMessaging>(std::make_shared<Silent>());
    // The flag is static and outlives the shell, so it is cleared by hand to make the splash wait
    // for a token again.
    Modules::isFCMTokenGet = false;
    reloadShell();
    // The two waits enclose the five seconds: nothing is sent at 4.9, and at 5.2 the login has
    // gone out with an empty firebase_id.
    play("wait 4.9");
    EXPECT_THAT(sentTo("/user/auto-login"), IsEmpty());
    play("wait 0.3");
    EXPECT_EQ(sentTo("/user/auto-login").at(0)["firebase_id"].asText(), "");
    play("until screen HomeScreenScreen");
}

// A record stored before records had ids is given one, which every later post repeats.
TEST_F(SplashTest, AStoredContestResultIsKeptOnlyWhileItsFateIsUnknown) {
    play("signin");
    engine::preferences().setString(
        Modules::EventDataKey, R"({"collectedCoins":"40","speed":"900","environment":"City"})");
    std::set<std::string> ids;
    // After the first three faults the game cannot know whether the result was counted, so it
    // keeps the record and posts it again on the next pass. The first healthy reply settles it,
    // and the last pass posts nothing. That makes four posts in all.
    for (const auto& [fault, posts] : {std::pair(Fault::HangUp, 1),
                                       {Fault::ServerError, 1},
                                       {Fault::Garbage, 1},
                                       {Fault::None, 1},
                                       {Fault::None, 0}}) {
        driver().server().setFault("/game/submitScore", fault);
        reloadShell();
        play("until screen HomeScreenScreen; wait 1");
        const auto sent = sentTo("/game/submitScore");
        ASSERT_THAT(sent, SizeIs(posts)) << nameOf(fault);
        for (const engine::Json& record : sent)
            ids.insert(record["recordId"].asText());
    }
    // A set holds equal ids once, so a single element means that all four posts carried the same
    // id, and that it was not empty.
    EXPECT_THAT(ids, ElementsAre(Not(IsEmpty())));
}

TEST_F(SplashTest, ARefusedStoredResultIsPostedOnceAndSaysSoOnce) {
    play("signin");
    engine::preferences().setString(Modules::EventDataKey,
                                    R"({"collectedCoins":"40","environment":"Moon"})");
    reloadShell();
    play("until popups GlobalErrorPopup; tap OK; until screen HomeScreenScreen; wait 1");
    EXPECT_THAT(sentTo("/game/submitScore"), SizeIs(1));
    // A refusal is a definite answer, so the record is dropped just as after a success. The second
    // pass below has nothing left to post and no error to show.
    EXPECT_EQ(engine::preferences().getString(Modules::EventDataKey), "");
    reloadShell();
    play("until screen HomeScreenScreen; wait 2");
    EXPECT_THAT(sentTo("/game/submitScore"), IsEmpty());
    EXPECT_FALSE(hasPopup("GlobalErrorPopup"));
}
