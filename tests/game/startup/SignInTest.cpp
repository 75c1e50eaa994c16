/*
 * Drives the sign-in flow through text commands given to play(), then compares what the player
 * sees with what the server was sent. The SignInTest cases begin on the login screen, while the
 * two GameTest cases begin at the start of the game and bring themselves as far as they need. A
 * second sign-in within one test goes through signOut, which clears the token and loads the shell
 * again. Reading the sent requests also empties their list, so a test has to read them before it
 * signs out.
 */
#include "engine/storage/Storage.h"
#include "engine/ui/Slider.h"
#include "game/GlobalScript/GameData.h"
#include "game/GlobalScript/SignIn/AppleLoginManager.h"
#include "game/GlobalScript/SignIn/EnterAge_Screen.h"
#include "game/GlobalScript/SignIn/LoginScreen.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/Shop/Referral/ReferCodeManager.h"
#include "game/UISystem/ViewController.h"
#include "platform/Settings.h"
#include "tests/game/startup/StartUpFixture.h"

using namespace testing;
using engine::Json;
using server::Fault;
using Trevanto::ReferCodeManager;

namespace {

// Begins on the login screen. The pause gives the account sheet time to come before the row is
// tapped. The same text serves as the repeated attempt when login faults are tried one by one.
constexpr std::string_view kPickAccount = "tap GoogleButton; wait 0.5; tap accountRow";

struct SignInTest : StartUpFixture {
    void SetUp() override {
        StartUpFixture::SetUp();
        play("until screen LoginScreenScreen; wait 1");
    }

    LoginScreen& loginScreen() {
        return *navigator().GetScreen<LoginScreen>(ScreenName::LoginScreenScreen);
    }

    // The token is cleared before the reload, because a splash that finds one signs in by itself
    // and would never stop at the login screen. The reload also discards the requests sent so far,
    // so a later sentTo reports only the next sign-in.
    void signOut() {
        GameData::SetToken("");
        reloadShell();
        play("until screen LoginScreenScreen; wait 1");
    }

    // Switches the button on by hand before tapping it, and submits the address with enter instead
    // of ContinueButton. It leaves the rest of the sign-in to the caller.
    void useApple(std::string_view email) {
        loginScreen().iosBtn->setActive(true);
        play(fmt::format("wait 0.1; tap iosBtn; wait 0.5; tap emailField; type {}; enter; wait 1",
                         email));
    }
};

} // namespace

TEST_F(GameTest, ANewPlayerSignsUpAndIsRememberedAfterARestart) {
    play("until screen LoginScreenScreen; wait 1; tap GoogleButton; wait 0.5; back; wait 0.5");
    play("tap GoogleButton; wait 0.5; tap emailField; type ada; tap ContinueButton");
    EXPECT_TRUE(shows("not an e-mail address"));
    play("tap emailField; type @example.com; tap ContinueButton; until screen VerifyAgeScreen; "
         "wait 1");
    // Just right of the middle of the slider, where a rounding slider would say one year more.
    const Json controls = play("controls")["controls"];
    const std::span<const Json> all = controls.items();
    const auto slider = std::ranges::find_if(
        all, [](const Json& control) { return control["name"].asText() == "Age_Slider"; });
    ASSERT_NE(slider, all.end());
    play(fmt::format("press {} {}", (*slider)["x"].asInt() + 3, (*slider)["y"].asInt()));
    const float age =
        navigator().GetScreen<EnterAge_Screen>(ScreenName::VerifyAgeScreen)->Age_Slider->value;
    // The test proves something only if cutting off and rounding differ: 30.6 gives 30 when cut
    // off but 31 when rounded, whereas 30.4 gives 30 either way. The test stops here if the press
    // landed in the lower half of a year.
    ASSERT_GT(age - std::floor(age), 0.5f);
    EXPECT_TRUE(shows(fmt::format("{}", int(age))));
    // The leading "requests" empties the list, so that entry 0 below is the first request sent
    // after okBtn was tapped.
    play("requests; tap okBtn; until screen HomeScreenScreen");

    const Json registration = play("requests")["requests"][0]["body"];
    EXPECT_EQ(registration["email"].asText(), "ada@example.com");
    EXPECT_TRUE(registration["age"].isText());
    EXPECT_EQ(registration["age"].asText(), std::to_string(int(age)));
    EXPECT_NE(registration["firebase_id"].asText(), "");
    EXPECT_EQ(Modules::totalCoin, driver().server().walletOf("ada@example.com").coins);

    // The wallet is compared as a whole, in its text form, so a difference in any member after the
    // restart fails the test.
    const Json wallet = state()["wallet"];
    EXPECT_EQ(playAfterRestart("until screen HomeScreenScreen; state")["wallet"].dump(),
              wallet.dump());
}

TEST_F(SignInTest, AKnownAccountSkipsTheAgeScreen) {
    play("signin");
    signOut();
    play(kPickAccount);
    play("until screen HomeScreenScreen 1");
    // A known account still posts to /user/register, but with an empty age, as no age was asked
    // for.
    EXPECT_EQ(sentTo("/user/register").at(0)["age"].asText(), "");
}

TEST_F(SignInTest, AFailedLoginOrRegistrationCanBeTriedAgain) {
    driver().server().setFault("/user/login", Fault::HangUp);
    play(fmt::format("{}; wait 1", kPickAccount));
    expectAPopupAtEveryFault("/user/login", kPickAccount);

    driver().server().setFault("/user/register", Fault::HangUp);
    // The helper leaves the login popup open and the server healthy, so OK comes first. Login then
    // succeeds and leads to the age screen, where okBtn sends the registration that fails. That
    // screen stays, which is why the next attempt is okBtn alone.
    play(fmt::format("tap OK; wait 1; {}; wait 1; tap okBtn; wait 1", kPickAccount));
    expectAPopupAtEveryFault("/user/register", "tap okBtn");
    play("tap OK; wait 1; tap okBtn; until screen HomeScreenScreen");
}

TEST_F(SignInTest, AppleUsersEachHaveTheirOwnAccount) {
    driver().server().setFault("/user/login", Fault::Garbage);
    useApple("ada@example.com");
    play("tap OK; wait 1");
    driver().server().setFault("/user/login", Fault::None);

    std::vector<Json> registrations;
    for (const char* email : {"ada@example.com", "bob@example.com", "ada@example.com"}) {
        useApple(email);
        play("signin");
        // Read before signOut, whose reload would discard it.
        registrations.push_back(sentTo("/user/register").at(0));
        EXPECT_EQ(registrations.back()["loginType"].asText(), "apple");
        EXPECT_EQ(registrations.back()["email"].asText(), email);
        signOut();
    }
    // Rounds 0 and 1 are different people and must differ in appleId. Round 2 is the address of
    // round 0 again, now a known account, hence the empty age.
    EXPECT_NE(registrations[0]["appleId"], registrations[1]["appleId"]);
    EXPECT_EQ(registrations[2]["age"].asText(), "");
}

TEST_F(SignInTest, ATestAccountNeedsAListAndABuildThatIsNotLive) {
    // Tries the login button without picking an account and tells whether a registration went out.
    // Popups left by the previous try are closed first, and sentTo empties the list, so each call
    // judges its own try alone.
    const auto registersWithoutSignIn = [&] {
        navigator().HideAllPopups();
        loginScreen().Login_Btn();
        play("wait 1; tap okBtn; wait 1");
        return !sentTo("/user/register").empty();
    };
    EXPECT_FALSE(registersWithoutSignIn());
    settings().testAccounts = {"tester@example.com"};
    // With the list filled, only the environment still stands in the way: Live refuses and Local,
    // set next, lets the account in.
    settings().env = BuildEnv::Live;
    EXPECT_FALSE(registersWithoutSignIn());
    settings().env = BuildEnv::Local;
    EXPECT_TRUE(registersWithoutSignIn());
}

TEST_F(SignInTest, TheCarouselGoesRoundOnceHoweverOftenThePageIsShown) {
    // Shows the page a second time while it is already open. If that started a second round beside
    // the first, each wait would move on two pictures, and the first check would find picture 2
    // instead of 1.
    navigator().ChangeScreen(ScreenName::LoginScreenScreen);
    for (const size_t expected : {1, 2, 0}) {
        play("wait 2.42");
        EXPECT_EQ(loginScreen().Images[expected]->anchoredPosition().x, 0);
        for (size_t i = 0; i < loginScreen().Dots.size(); ++i)
            EXPECT_EQ(loginScreen().Dots[i]->isActive(), i == expected);
    }
}

TEST_F(GameTest, ARegistrationClaimsTheReferralOfTheInstall) {
    options.referrer = "WELCOME";
    play("signin");
    ReferCodeManager& referral = *ReferCodeManager::Instance();
    EXPECT_NE(referral.referredBy, "");
    EXPECT_THAT(referral.RewardData, SizeIs(4));

    // Coin and blaster are both above zero, so this counts as a multiple reward. The next one has
    // a single amount above zero, the shield, and RewardItemId is then its place in the list
    // counted from zero: coin 0, key 1, shield 2.
    referral.take({.rewards = {{"coin", 10}, {"key", 0}, {"shield", 0}, {"blaster", 5}}});
    EXPECT_TRUE(referral.IsMultipleReward);
    referral.take({.rewards = {{"coin", 0}, {"key", 0}, {"shield", 50}, {"blaster", 0}}});
    EXPECT_FALSE(referral.IsMultipleReward);
    EXPECT_EQ(referral.RewardItemId, 2);
}
