/*
 * Plays the account pages against the test server: editing name and picture, logging out, deleting
 * the account, changing settings and following a network. Commands work the pages as a player
 * would, and the results are read from the game's globals, the stored preferences, the requests
 * sent and the server itself. Faults set on a server address make single requests fail, to show
 * what the game keeps when they do. The restart test reads the preferences from disk after a
 * second run.
 */
#include "engine/audio/AudioSource.h"
#include "engine/content/StringTable.h"
#include "engine/render/Picture.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/GameData.h"
#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MultiPlayer/SocketController.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Popups/GlobalErrorPopup.h"
#include "game/UISystem/Screen.h"
#include "platform/Browser.h"
#include "tests/game/startup/StartUpFixture.h"
#include "tests/support/ScopedVariable.h"

#include <cstdlib>

using engine::Picture, engine::Pixels, engine::Rgba, engine::preferences;
using server::Fault;
using testing::HasSubstr;

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr const char* kChoosePhoto =
    "tap Profile; wait 1; tap ChangePicture; wait 0.5; tap photo.png; wait 0.5";

/// The gallery holds a broken file, and a wide photo whose left third is red and the rest blue.
class Profile : public StartUpFixture {
protected:
    Profile() {
        // Blue all over, then a red square of full height on the left. The middle of the photo, at
        // 450 of 900, is blue, so a crop that ignores the drags cannot come out red.
        Picture photo({900, 300}, kBlue);
        photo.paste(Picture({300, 300}, kRed), {0, 0});
        engine::writeFile(folder / "pictures/photo.png", photo.toPng());
        engine::writeFile(folder / "pictures/broken.png", "no picture");
    }

    const ScopedVariable gallery{"XDG_PICTURES_DIR", (folder / "pictures").c_str()};

    static bool isOwnPictureShown(Object& page) {
        // Throws if the player's picture has not been loaded into the dictionary yet, so call this
        // once the page has had time to fetch it.
        const Asset<Sprite> own = Trevanto::api().textureDict.at(Modules::ProfileImage);
        return std::ranges::any_of(page.getAllBelow<Image>(), [&](const Ref<Image>& image) {
            // Compares the very asset, not its pixels, and skips images that are not active in the
            // scene.
            return image->sprite == own && image->object().isActiveInScene();
        });
    }
};

TEST_F(Profile, ANewNameAndPictureReachTheLeaderboard) {
    play("signin; launch City; wait 1; tap buttonPause; tap Quit; tap Leave; until scene Shell");
    play("signin");
    play(kChoosePhoto);
    // Two drags to the right bring the red left end of the photo under the crop frame.
    play("drag 100 550 500 550; drag 100 550 500 550; tap Crop");
    // Emptied so that the title found after the refusal must have been set since.
    GlobalErrorPopup::TitleMsg = "";
    // Erasing 30 characters leaves the name empty, and the save is refused for having fewer than 1
    // letter.
    play("tap userName_InputField; erase 30; tap SaveProfile; wait 1");
    EXPECT_TRUE(shows("A name needs 1 to 24 letters."));
    EXPECT_EQ(GlobalErrorPopup::TitleMsg, "Error"); // The popup's own title stays.
    play("tap OK; wait 1; tap userName_InputField; type Zippy; tap SaveProfile; wait 1; tap OK");
    play("tap Back; wait 1; tap leaderboard; wait 1");

    EXPECT_TRUE(isOwnPictureShown(navigator().currentView->object()));
    const Picture uploaded = Trevanto::api().textureDict.at(Modules::ProfileImage)->picture();
    EXPECT_EQ(uploaded.size(), Pixels(430));
    // The centre of the 430 pixel square. Red here proves that the dragged part was uploaded, not
    // the middle of the photo.
    EXPECT_EQ(uploaded.at(215, 215), kRed);

    // The player's own row says "You", so the name takes a second pair of eyes.
    play("tap home; wait 1; tap Settings; wait 1; tap LogOut; wait 1; tap ConfirmLogOut; wait 0.5");
    play("signin rival@example.com; tap leaderboard; wait 1");
    // Scrolls further until the name appears, with a pause for more rows to arrive. The limit of 8
    // drags turns a missing name into a failed check instead of an endless loop.
    for (int drags = 0; drags < 8 && !shows("Zippy"); ++drags)
        play("drag 270 200 270 700; wait 2.5");
    EXPECT_TRUE(shows("Zippy"));
}

TEST_F(Profile, TheNextPlayerInheritsNothing) {
    play("signin");
    play(kChoosePhoto);
    play("tap Crop; tap Mobile_InputField; type 555; tap SaveProfile; wait 1; tap OK; tap Back");
    // A copy, because the global is about to change with the player.
    const std::string picture = Modules::ProfileImage;
    // Set by hand, so that the logout has something to clear without a run being played.
    Modules::totalScore = 9000;
    Modules::currentSkin = 3;
    play("wait 1; tap Settings; wait 1; tap Music; tap Language; wait 1; tap German; tap Back");
    play("wait 1; tap LogOut; wait 1; tap ConfirmLogOut; until screen LoginScreenScreen");

    EXPECT_EQ(GameData::Token(), "");
    // The cleared value is the word Empty, not an empty string.
    EXPECT_EQ(preferences().getString("AppleEmailId"), "Empty");
    // The push token, unlike the sign-in token, is kept across the logout.
    EXPECT_NE(preferences().getString(GameData::kPushTokenKey), "");
    EXPECT_FALSE(SocketController::isConnected);
    // The tap on Music had switched it off, so the logout has to restore the setting and start the
    // tune again.
    EXPECT_TRUE(AudioManager::Instance()->backgroundAudio->isPlaying());
    EXPECT_EQ(Modules::totalBlaster + Modules::totalCoin + Modules::currentSkin, 0);
    // The score returns to its starting value of 100, not to 0.
    EXPECT_EQ(Modules::totalScore, 100);
    EXPECT_EQ(service<engine::StringTable>().locale(), engine::Locale::English);
    EXPECT_EQ(preferences().getString("SelectedLanguage"), "English");

    // Saves without typing anything. A 555 left over in the form would now be stored as the other
    // player's number.
    play("signin other@example.com; tap Profile; wait 1; tap SaveProfile; wait 1");
    EXPECT_EQ(Modules::Mobile_No, "");
    EXPECT_NE(Modules::ProfileImage, picture);
    EXPECT_THAT(Modules::ProfileImage, testing::Not(HasSubstr("uploads")));
}

TEST_F(Profile, OnlyADeletionThatTheServerAcceptsSignsOut) {
    play("signin; tap Settings; wait 1; tap DeleteAccount; wait 1");
    // Covers a refusal, a broken connection and an unreadable answer. Each must end in the error
    // popup with the token kept, and the next round shows that ConfirmDelete can be tapped again.
    for (const Fault fault : {Fault::Refuse, Fault::HangUp, Fault::Garbage}) {
        driver().server().setFault("/user/delete-account", fault);
        play("tap ConfirmDelete; until popups GlobalErrorPopup; tap OK; wait 1");
        EXPECT_NE(GameData::Token(), "");
    }
    driver().server().setFault("/user/delete-account", Fault::None);
    play("tap ConfirmDelete; until screen LoginScreenScreen; until popups none");
    // The server no longer knows the account, so the deletion happened there and not just in the
    // game.
    EXPECT_THROW(driver().server().walletOf("player@example.com"), std::exception);
}

TEST_F(Profile, AGuestIsOfferedTheLogout) {
    play("signin; tap Inbox; wait 1");
    // Changed while the Inbox is open. Going back to the hub then has to offer the guest's logout.
    Modules::loginType = "guest";
    play("tap Back; wait 1; tap GuestLogOut; until screen LoginScreenScreen; until popups none");
}

/// The check of the log needs the game that a restart ends.
class ProfileRestart : public StartUpFixture {
    void TearDown() override {}
};

TEST_F(ProfileRestart, SoundAndLanguageSurviveARestart) {
    play("signin");
    EXPECT_EQ(sentTo("/user/user-track").at(0).dump(), R"({"language":"English"})");
    // The tap on gameSound sets the volume near the middle, hence the tolerance around 0.5.
    play("tap Settings; wait 1; tap Music; tap Sound; tap gameSound");
    EXPECT_FALSE(AudioManager::Instance()->backgroundAudio->isPlaying());
    EXPECT_NEAR(AudioManager::Instance()->GameEffectAudio2->volume, 0.5, 0.05);
    play("tap Language; wait 1; tap German; wait 0.5");
    // Index 0 now holds the German report, so sentTo no longer counts the English one that was
    // read before.
    EXPECT_EQ(sentTo("/user/user-track").at(0).dump(), R"({"language":"German"})");
    play("tap Back; until popups gameSetting");

    // A switch that showed its default instead of the stored state would now store "off" again.
    EXPECT_THAT(playAfterRestart("signin; tap Settings; wait 1; tap Music; texts").dump(),
                HasSubstr("Einstellungen"));
    // Opens the preferences anew from the data folder, so the values come from disk and not from
    // the running game. The default of -1 tells a missing entry from a stored 0.
    const engine::Preferences stored(options.dataDir / "preferences");
    EXPECT_EQ(stored.getInt("Music", -1), 1);
    EXPECT_EQ(stored.getInt("Sound", -1), 0);
    // Volume and switch share the key Sound, one as a float and one as an int, and both must
    // survive.
    EXPECT_NEAR(stored.getFloat("Sound"), 0.5, 0.05);
}

TEST_F(Profile, ANetworksPageOpensOnlyOnceTheFollowIsReported) {
    // Opening the privacy page gives lastOpened a known value, which must still be there after the
    // failed follow.
    play("signin; tap Settings; wait 1; tap Privacy; requests");
    const platform::Browser& browser = service<platform::Browser>();
    driver().server().setFault("/user/user-track", Fault::HangUp);
    play("tap Instagram; wait 0.5");
    EXPECT_THAT(browser.lastOpened(), testing::EndsWith("/privacy-policy/"));
    EXPECT_TRUE(hasPopup("GlobalErrorPopup")) << "a tap that opens nothing says why";
    // With the fault gone the same tap works: the follow is reported, and then the page opens.
    driver().server().setFault("/user/user-track", Fault::None);
    play("tap OK; wait 0.5; tap Instagram; wait 0.5");
    EXPECT_EQ(sentTo("/user/user-track").back().dump(), R"({"follow_on_insta":1})");
    EXPECT_THAT(browser.lastOpened(), testing::EndsWith("instagram"));
}

TEST_F(Profile, EveryPageFitsInTheLongestLanguages) {
    play("signin");
    // Each round ends with Close, back where it began, so the second language can take the same
    // path. KeepAccount backs out of the deletion, which keeps the player signed in for it.
    for (const engine::Locale locale : {engine::Locale::German, engine::Locale::Russian}) {
        service<engine::StringTable>().setLocale(locale);
        for (const char* control :
             {"Challenges", "Back", "Inbox", "Back", "Profile", "Transactions", "Back", "WhatsNew",
              "Back", "Settings", "DeleteAccount", "KeepAccount", "Language", "Back", "Close"})
            EXPECT_EQ(play(fmt::format("tap {}; wait 1; texts", control))["flawed"].dump(), "[]")
                << control;
    }
}

} // namespace
