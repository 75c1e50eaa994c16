/*
 * Checks that preferences come through failed commits and killed processes, and that damaged files
 * are set aside. storedCoins() reads the file through a fresh Preferences, so it sees what is on
 * disk and not what another store still holds in memory. A store saves on commit() or when it is
 * destroyed, which is why many lines write through a temporary. FaultyDisk stands in for the plain
 * file operations to break a save at a chosen step.
 */
#include "engine/storage/Preferences.h"

#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <utility>

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Create, two writes, sync, close, rename.
constexpr int kSteps = 6;

/// Fails once, or kills the process, at the chosen step of a commit.
class FaultyDisk final : public FileReplacer {
public:
    // Step 0 is the create and step 5 the rename, so kSteps must match the calls that a commit
    // makes.
    FaultyDisk(int step, bool fatal) : stepsLeft_(step), fatal_(fatal) {}

private:
    int create(std::string& name) override { return fails() ? -1 : FileReplacer::create(name); }
    ssize_t write(int file, std::string_view bytes) override {
        // The first write takes only half of the bytes, which forces a second one for the rest.
        // The flag is set even if this call fails, so a repeated commit writes everything at once.
        const size_t count = std::exchange(wrote_, true) ? bytes.size() : bytes.size() / 2;
        return fails() ? -1 : FileReplacer::write(file, bytes.substr(0, count));
    }
    int sync(int file) override { return fails() ? -1 : FileReplacer::sync(file); }
    // Closes for real before the fault, so that an injected failure leaks no descriptor.
    int close(int file) override { return FileReplacer::close(file) < 0 || fails() ? -1 : 0; }
    int rename(const Path& from, const Path& to) override {
        return fails() ? -1 : FileReplacer::rename(from, to);
    }

    bool fails() {
        if (stepsLeft_ == 0 && fatal_)
            std::raise(SIGKILL);
        // True once, when the count is 0. It is negative from then on, so later steps and a
        // repeated commit succeed.
        return stepsLeft_-- == 0;
    }

    int stepsLeft_;
    bool fatal_;
    bool wrote_ = false;
};

struct PreferencesTest : testing::Test {
    int storedCoins() const { return Preferences(file).getInt("coins"); }
    auto fileCount() const { return std::distance(fs::directory_iterator(file.parent_path()), {}); }

    TempFolder folder;
    // Must be declared after folder, which its initializer uses.
    Path file = folder / "new/preferences";
};

} // namespace

TEST_F(PreferencesTest, KeepsTheThreeTypesApartInAPrivateFile) {
    // The length is given because the text holds a zero byte; without it the string would end
    // after 5 characters.
    const std::string text("line\n\0\xff", 7);
    {
        Preferences store(file);
        store.setInt("key", -4);
        store.setFloat("key", 0.1f);
        store.setString("key", text);
        store.setInt("number", 1);
    }
    Preferences store(file);
    EXPECT_EQ(store.getInt("key"), -4);
    EXPECT_EQ(store.getFloat("key"), 0.1f);
    EXPECT_EQ(store.getString("key"), text);
    EXPECT_EQ(store.getString("number", "none"), "none");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    store.remove("key");
    store.commit();
    EXPECT_FALSE(Preferences(file).has("key"));
    store.clear();
    store.commit();
    EXPECT_FALSE(Preferences(file).has("number"));
}

TEST_F(PreferencesTest, ACommitThatFailsAtAnyStepKeepsTheOldFileAndCanBeRepeated) {
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE(step);
        Preferences(file).setInt("coins", 1);
        Preferences store(file, std::make_unique<FaultyDisk>(step, false));
        store.setInt("coins", 2);
        EXPECT_FALSE(store.commit());
        EXPECT_EQ(storedCoins(), 1);
        // Only the old file is there: the failed commit left no draft.
        EXPECT_EQ(fileCount(), 1);
        EXPECT_TRUE(store.commit());
        EXPECT_EQ(storedCoins(), 2);
    }
}

TEST_F(PreferencesTest, AProcessKilledWhileSavingLeavesTheOldValues) {
    Preferences(file).setInt("coins", 1);
    for (int step = 0; step < kSteps; ++step) {
        // The statement runs in a child process, so the kill spares the test, while the files it
        // leaves are visible here. The save happens as the temporary is destroyed.
        EXPECT_EXIT(Preferences(file, std::make_unique<FaultyDisk>(step, true)).setInt("coins", 2),
                    testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(storedCoins(), 1) << step;
    }
}

TEST_F(PreferencesTest, AStartRemovesTheDraftsThatKilledSavesLeft) {
    Preferences(file).setInt("coins", 1);
    writeFile(folder / "new/notes.new-draft", "a file of the player's");
    for (int step = 0; step < kSteps; ++step)
        EXPECT_EXIT(Preferences(file, std::make_unique<FaultyDisk>(step, true)).setInt("coins", 2),
                    testing::KilledBySignal(SIGKILL), "");
    // The preferences, the notes and at least one draft.
    EXPECT_GT(fileCount(), 2);
    {
        const VirtualClock clock;
        World scene(clock, 1);
        provideStorage(UserFolders::inside(file.parent_path()));
    }
    EXPECT_EQ(fileCount(), 2);
    EXPECT_EQ(storedCoins(), 1);
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAside) {
    Preferences(file).setInt("coins", 1);
    const std::string whole = readFile(file);
    std::string flipped = whole;
    // Changes one bit of the byte right after the key's name, so the length stays the same.
    flipped[whole.find("coins") + 5] ^= 8;
    const std::pair<std::string, const char*> cases[] = {
        {flipped, ".damaged"}, {whole.substr(0, 30), ".damaged2"}, {"", ".damaged3"}};
    for (const auto& [bytes, suffix] : cases) {
        writeFile(file, bytes);
        EXPECT_EQ(storedCoins(), 0);
        Preferences(file).setInt("coins", 2);
        EXPECT_EQ(storedCoins(), 2);
        // The suffix differs each time, so a later damaged file does not replace an earlier one.
        EXPECT_EQ(readFile(file.string() + suffix), bytes);
    }
}

TEST_F(PreferencesTest, TheWorldCommitsOnLosingFocusAndOnEnding) {
    {
        const VirtualClock clock;
        World scene(clock, 1);
        provideStorage(UserFolders::inside(file.parent_path()));
        preferences().setInt("coins", 1);
        EXPECT_EQ(storedCoins(), 0);
        scene.setFocus(false);
        EXPECT_EQ(storedCoins(), 1);
        preferences().setInt("coins", 2);
    }
    EXPECT_EQ(storedCoins(), 2);
}

TEST(UserFolders, FollowXdg) {
    const ScopedVariable home("HOME", "/home/ada");
    const ScopedVariable data("XDG_DATA_HOME", "/data");
    // XDG paths must be absolute, so this one is ignored and the cache falls back to .cache in the
    // home folder.
    const ScopedVariable cache("XDG_CACHE_HOME", "relative");
    EXPECT_EQ(UserFolders::standard("game").data, "/data/game");
    EXPECT_EQ(UserFolders::standard("game").cache, "/home/ada/.cache/game");
}
