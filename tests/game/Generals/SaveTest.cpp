/*
 * Saves game values through the save functions, builds a new world on the same temporary data
 * folder, loads, and compares the Modules globals with what was written. The fixture separates the
 * two halves of a start: boot makes a world over the stored files, and restart also loads them.
 * Most cases follow the path global, save function, stored value, LoadDataSave, global, and some
 * change the stored value, the device or the language in between.
 */
#include "game/Scripts/Generals/Save.h"

#include "engine/storage/Storage.h"
#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/Generals/ResumePoint.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SaveLoadData.h"
#include "game/Scripts/Generals/Wallet.h"
#include "platform/Device.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

using namespace Modules;
using engine::preferences;
using platform::SystemLanguage;

namespace {

class SaveTest : public testing::Test {
protected:
    SaveTest() { boot(); }

    /// A new world on the same data folder, whose save is not loaded yet.
    void boot(platform::Device device = {"a1b2c3d4"}) {
        // Replaces the previous world before storage and device are provided, since both are
        // services of the new one.
        game.emplace();
        engine::provideStorage(engine::UserFolders::inside(folder / "data"));
        service<platform::Device>() = std::move(device);
    }
    void restart(platform::Device device = {"a1b2c3d4"}) {
        boot(std::move(device));
        LoadDataSave();
    }

    // Declared before the world, so it is destroyed after it and the files outlive the storage
    // that uses them.
    TempFolder folder;
    std::optional<TestWorld> game;
};

TEST_F(SaveTest, AFreshDeviceGetsTheDefaults) {
    LoadDataSave();
    EXPECT_EQ(totalScore, 100);
    EXPECT_EQ(std::tuple(totalCoin, totalKey, totalShields), std::tuple(0, 3, 10));
    EXPECT_EQ(std::tuple(codeHeroUse, codeSkisUse), std::tuple("1", "001"));
    EXPECT_EQ(std::tuple(levelUpgradeMagnet, levelUpgradeSkis, levelUpgradeRocket),
              std::tuple(1, 1, 0));
    EXPECT_TRUE(isTutorialPending());
}

TEST_F(SaveTest, WhatIsSavedSurvivesARestartEvenIfSavedBeforeTheFirstLoad) {
    totalScore = 4321.9;
    listHeroUnlock = {"1", "3"};
    pointRunTerrain = -12.3456f;
    gameGuide = "NO";
    for (const auto save : {SaveScore, SaveListHeroUnlock, SavePointHeroTerrain, SaveGameGuide})
        save();
    // A chunk saved without the current version code is dropped on load, as a later test shows, so
    // the code is stored by hand before the terrain position is expected back.
    preferences().setInt("SaveVersionCode", versionCode);
    SavePointRunTerrain();
    SaveGameSoundData(0.25f);
    // The int switch is written after the float volume, and both must read back: neither may
    // replace the other.
    preferences().setInt("Sound", 0);

    restart();
    // The fraction is cut, not rounded: 4321.9 returns as 4321. The terrain position keeps three
    // decimals, so -12.3456 returns as -12.346.
    EXPECT_EQ(totalScore, 4321);
    EXPECT_THAT(listHeroUnlock, testing::ElementsAre("1", "3"));
    EXPECT_FLOAT_EQ(pointRunTerrain, -12.346f);
    EXPECT_FALSE(isTutorialPending());
    EXPECT_EQ(GetGameSoundData(), 0.25f);
    EXPECT_EQ(preferences().getInt("Sound", 1), 0);
}

TEST_F(SaveTest, AnEditedOrCopiedValueFallsBackToItsDefault) {
    totalHeadStart = totalScoreBooster = 4;
    SaveHeadStart();
    SaveScoreBooster();
    // Overwrites the stored value directly, bypassing the save function. The 9 is refused and the
    // default 0 is loaded, while the untouched booster still gives 4.
    preferences().setString("SaveHeadStart", "9");
    restart();
    EXPECT_EQ(std::tuple(totalHeadStart, totalScoreBooster), std::tuple(0, 4));
    // Only the device id differs from the restart before, which loaded 4, so a saved value counts
    // on the device that wrote it.
    restart({"f9e8d7c6"});
    EXPECT_EQ(totalScoreBooster, 0);

    SaveLoadData::SaveData("Name", "two words", true);
    EXPECT_EQ(SaveLoadData::LoadData("Name", true), "");
}

TEST_F(SaveTest, LoadingLeavesTheServersTotalsAlone) {
    totalCoin = 700;
    totalKey = 12;
    totalShields = 2;
    // Must be set before loading. Without it, an empty folder gives 0, 3 and 10.
    isWalletFromServer = true;
    LoadDataSave();
    EXPECT_EQ(std::tuple(totalCoin, totalKey, totalShields), std::tuple(700, 12, 2));
}

TEST_F(SaveTest, AnOlderVersionLosesItsChunkButKeepsItsTheme) {
    indexRunTerrain = 7;
    gameTheme = GameTheme::Night;
    SaveIndexRunTerrain();
    restart();
    EXPECT_EQ(indexRunTerrain, 0);
    EXPECT_EQ(gameTheme, GameTheme::Night);
}

TEST_F(SaveTest, TheDevicesLanguageIsTakenOverOnceAndKeepsTheOtherOptions) {
    valueSensitivity = 80;
    SaveSettingValue();
    // Cleared in memory, so that the 80 expected after the restart has to come from storage.
    valueSensitivity = 0;
    restart({"a1b2c3d4", SystemLanguage::Japanese});
    EXPECT_EQ(std::tuple(indexLanguage, valueSensitivity), std::tuple(7, 80));
    restart({"a1b2c3d4", SystemLanguage::French});
    EXPECT_EQ(indexLanguage, 7);

    // An unknown language code falls back to index 0 instead of keeping the 7.
    SaveLoadData::SaveData("SaveSetLanguage", "XX", true);
    restart();
    EXPECT_EQ(indexLanguage, 0);
}

TEST_F(SaveTest, AProcessKilledWhileSavingLeavesAWholeSave) {
    totalHeadStart = 1;
    SaveHeadStart();
    for (int round = 1; round <= 10; ++round) {
        const pid_t saver = fork();
        if (saver == 0)
            for (;;) { // Until the kill below.
                // Flips between 1 and 2. The default is 0, so a save that was torn and refused on
                // load would show up as 0.
                totalHeadStart = 3 - totalHeadStart;
                SaveHeadStart();
            }
        // Waits 3 to 30 ms, a little longer each round, so the kill lands at different moments of
        // a save.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        kill(saver, SIGKILL);
        // The child must be gone before the folder is read again, or it could still be writing.
        waitpid(saver, nullptr, 0);
        restart();
        ASSERT_THAT(totalHeadStart, testing::AnyOf(1, 2));
    }
}

} // namespace
