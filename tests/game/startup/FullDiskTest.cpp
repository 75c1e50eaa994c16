/*
 * Runs the game on a small disk of its own and checks what the player is told once nothing more
 * can be written, at the start or in mid-session. A test prepares its files while the disk still
 * has room, then fills it or makes it read-only, and reads the texts on the screen. The
 * mid-session tests empty the disk again to see that the game carries on.
 */
#include "tests/support/FullDisk.h"

#include "engine/storage/Preferences.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/UISystem/Popups/GlobalErrorPopup.h"
#include "tests/game/GameTest.h"

using namespace Trevanto;

namespace {

/// The game with its data folder on a disk of its own, which the test fills.
struct FullDiskTest : GameTest {
    void SetUp() override {
        if (!disk.isMounted())
            GTEST_SKIP() << "mounting a small disk needs root";
        options.dataDir = disk.path() / "data";
    }

    FullDisk disk;
};

TEST_F(FullDiskTest, AStartOnAFullDiskSaysInTheWindowWhatIsWrongAndWhatToDo) {
    // Written while there is still room, so that the failure screen can find the language and
    // speak Spanish.
    engine::Preferences(options.dataDir / "preferences").setString("SelectedLanguage", "Spanish");
    disk.fill();
    play("wait 1");
    EXPECT_EQ(state()["scene"].asText(), "StartFailure");
    EXPECT_TRUE(shows("El almacenamiento de este dispositivo está lleno"));
    EXPECT_TRUE(shows(options.dataDir.string()));
    expectTextsToFit();
    play("tap Quit");
    EXPECT_TRUE(world().wantsToQuit());
}

TEST_F(FullDiskTest, ADiskThatTakesNoWritingIsToldApart) {
    // The folder has to exist first, as it cannot be created once the disk is read-only.
    std::filesystem::create_directories(options.dataDir);
    disk.makeReadOnly();
    play("wait 1");
    EXPECT_EQ(state()["scene"].asText(), "StartFailure");
    EXPECT_TRUE(shows("Trevanto cannot write its files"));
}

TEST_F(FullDiskTest, AFullDiskMidSessionIsToldAsSuch) {
    play("signin; until connected true");
    disk.fill();
    api().AutoLogin({}, {}, {&api(), [](const auto&) {}});
    play("wait 1");
    EXPECT_THAT(GlobalErrorPopup::ErrorMsg, testing::HasSubstr("The storage is full"));
    play("tap OK; tap Versus; tap QuickMatch; tap Join; wait 1");
    EXPECT_TRUE(shows("The storage is full, so this could not be saved."));
    play("tap OK; wait 0.5");
    disk.empty();
    play("wanderhome");
}

TEST_F(FullDiskTest, ASaveOfTheGameItselfThatFailsMidSessionIsTold) {
    play("signin; until connected true; tap Settings; wait 1");
    // Settings is open by now, so the popups are compared with this state and not with an empty
    // list.
    const std::string popups = state()["popups"].dump();
    disk.fill();
    play("tap Music; wait 0.5");
    EXPECT_TRUE(shows("The storage is full, so this could not be saved."));
    play("tap OK; wait 0.5");
    disk.empty();
    play("tap Music; wait 0.5");
    EXPECT_EQ(state()["popups"].dump(), popups) << "a save that went through says nothing";
}

} // namespace
