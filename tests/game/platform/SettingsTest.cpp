/*
 * Loads small settings files from a temporary folder and checks that they change only the values
 * they name, and that an unknown environment raises an error that names the file and the key.
 */
#include "platform/Settings.h"

#include "engine/core/Error.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(Settings, APlayersFileOverridesOnlyWhatItNames) {
    const TempFolder folder;
    engine::writeFile(folder / "mine",
                      R"({"env":"Test","classic":{"linkGet":"http://a.example/"}})");
    Settings mine = Settings::load(folder / "mine");
    EXPECT_THAT(mine.baseURL(), StartsWith("https://test."));
    EXPECT_EQ(mine.cipherKey, settings().cipherKey);

    mine.useServer("http://127.0.0.1:9/");
    // The trailing slash is dropped, so the default path of linkPost can be appended directly. The
    // linkGet that the file named stays as it was.
    EXPECT_EQ(mine.baseURL(), "http://127.0.0.1:9");
    EXPECT_EQ(mine.classic.linkGet, "http://a.example/");
    EXPECT_EQ(mine.classic.linkPost, "http://127.0.0.1:9" + settings().classic.linkPost);
}

TEST(Settings, AMalformedFileIsNamed) {
    const TempFolder folder;
    engine::writeFile(folder / "mine", R"({"env":"Moon"})");
    EXPECT_THAT([&] { Settings::load(folder / "mine"); },
                ThrowsMessage<engine::Error>(HasSubstr("mine: unreadable JSON: env")));
}
