/*
 * Reads commands from standard input, runs them one by one on a single Driver and prints an answer
 * for each, so that another program can play in step. A command that throws becomes an answer too,
 * and the loop goes on.
 */
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/TempFolder.h"
#include "tools/driver/Driver.h"

#include <iostream>

using namespace engine;

namespace {

Json answerTo(Driver& driver, std::string_view line) {
    try {
        return driver.run(line);
    } catch (const std::exception& error) {
        return Json::object({{"ok", false}, {"error", error.what()}});
    }
}

/// Returns whether every command succeeded.
bool obey(Driver& driver) {
    bool allSucceeded = true;
    for (std::string line; std::getline(std::cin, line);) {
        // Skipped lines get no answer, so the caller must not wait for one.
        if (trim(line).empty() || line.starts_with('#'))
            continue;
        const Json answer = answerTo(driver, line);
        allSucceeded &= answer["ok"].asBool();
        std::cout << answer.dump() << '\n' << std::flush; // Whoever drives waits for each answer.
    }
    return allSucceeded;
}

} // namespace

int main(int argc, char** argv) try {
    const Log::Listener console(Log::printIfCaught);
    Options options = Options::parse(argc, argv, "Plays Trevanto by commands, one a line.");
    // Declared before the driver, so that the folder is destroyed after it.
    std::optional<TempFolder> scratch;
    if (options.dataDir.empty())
        options.dataDir = scratch.emplace().path();
    Driver driver(options);
    // Errors that were only caught and counted also make the exit code 1.
    return obey(driver) && caughtErrorCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "trevanto-drive: {}\n", error.what());
    return 1;
}
