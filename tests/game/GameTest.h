#pragma once

#include "tests/support/TempFolder.h"
#include "tools/driver/Driver.h"

#include <gmock/gmock.h>

/// The real game and its local server, on an empty data folder, played through the driver.
class GameTest : public testing::Test {
protected:
    /// The game starts at the first use, so a test can change `options` or the folder before.
    Driver& driver();

    /// Runs driver commands, separated by ";" or line breaks, and returns the last answer. The
    /// first that fails ends the test.
    engine::Json play(std::string_view commands);
    engine::Json state() { return driver().state(); }
    /// Whether a text that holds `fragment` can be read on the screen.
    bool shows(std::string_view fragment);
    /// Every text on the screen fits, with every glyph, in every language.
    void expectTextsToFit();

    /// Ends the game if it is running, and plays the commands in a new process on the same data
    /// folder, which is the only true restart. Returns the last answer.
    engine::Json playAfterRestart(std::string_view commands);
    /// The same in a process that the last command, "kill", ends as a phone would. Returns the
    /// answers before it.
    std::vector<engine::Json> playUntilKilled(std::string_view commands);

    /// Opens an account on the game's server, as another player's phone would, and returns the
    /// reply's payload: "token", and "users" with "_id".
    engine::Json registerPlayer(std::string_view email);

    TempFolder folder;
    Options options{.dataDir = folder / "data"};

private:
    /// Plays the commands in a new process on the same data folder, and returns its exit status
    /// and answers.
    std::pair<int, std::vector<engine::Json>> playInNewProcess(std::string_view commands);

    std::optional<Driver> driver_;
};
