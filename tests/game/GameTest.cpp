/*
 * Plays the game through driver commands, either inside the test's process or in a separate one
 * that shares the data folder. In-process commands go through a driver that is built on first use;
 * a run in a new process drops that driver first, and a later command builds a fresh one. Commands
 * for a new process and its answers pass through two files in the test's folder.
 */
#include "tests/game/GameTest.h"

#include "engine/content/StringTable.h"
#include "engine/core/Strings.h"
#include "engine/net/HttpClient.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Reply.h"
#include "server/Server.h"
#include "tests/support/Program.h"

#include <cstdlib>

using namespace engine;

Driver& GameTest::driver() {
    return driver_ ? *driver_ : driver_.emplace(options);
}

Json GameTest::play(std::string_view commands) {
    // Every semicolon ends a command, so none can be part of a command's own text.
    const std::string lines = replaceAll(commands, ";", "\n");
    // Stays an empty Json when there are only blank lines.
    Json answer;
    for (const std::string_view line : split(lines, '\n')) {
        try {
            if (!trim(line).empty())
                answer = driver().run(line);
        } catch (const Error& error) {
            // Adds the failing command and the state of the game, as the driver's message alone
            // does not show where in a long script it happened.
            throw Error("\"{}\" failed: {}\n{}", trim(line), error.what(), state().dump());
        }
    }
    return answer;
}

bool GameTest::shows(std::string_view fragment) {
    const Json answer = play("texts");
    return std::ranges::any_of(answer["texts"].items(), [&](const Json& text) {
        return text.asText().find(fragment) != std::string::npos;
    });
}

void GameTest::expectTextsToFit() {
    for (const Enumerator& locale : enumeratorsOf(Locale())) {
        service<StringTable>().setLocale(Locale(locale.value));
        // The short wait lets the page take up the new locale before its texts are judged.
        EXPECT_EQ(play("wait 0.01; texts")["flawed"].dump(), "[]") << locale.name;
    }
    // Later steps of the test find the page in English again.
    service<StringTable>().setLocale(Locale::English);
    driver().runFrames();
}

Json GameTest::playAfterRestart(std::string_view commands) {
    const auto [status, answers] = playInNewProcess(commands);
    if (status != 0 || answers.empty())
        throw Error("the restarted game failed:\n{}", readFile(folder / "answers"));
    return answers.back();
}

std::vector<Json> GameTest::playUntilKilled(std::string_view commands) {
    auto [status, answers] = playInNewProcess(commands);
    const std::string told = readFile(folder / "answers");
    // Here -1 is the status of a killed process. A failed command before the kill counts as an
    // error too, even if the kill then came.
    if (status != -1 || told.find(R"("ok":false)") != std::string::npos)
        throw Error("the game was not killed where it should be:\n{}", told);
    return answers;
}

std::pair<int, std::vector<Json>> GameTest::playInNewProcess(std::string_view commands) {
    // The running game must end first, or two processes would work on the same data folder.
    driver_.reset();
    writeFile(folder / "commands", replaceAll(commands, ";", "\n"));
    const Path program = installedDataFolder().parent_path() / "bin/trevanto-drive";
    // Only the data folder is handed on: a seed or other option set by the test does not reach the
    // new process.
    const int status = runProgram({program, "--data-dir", options.dataDir},
                                  {.input = folder / "commands", .output = folder / "answers"});
    const std::string told = readFile(folder / "answers");
    std::vector<Json> answers;
    for (const std::string_view line : split(trim(told), '\n'))
        if (!trim(line).empty())
            answers.push_back(Json::parse(line));
    return {status, answers};
}

Json GameTest::registerPlayer(std::string_view email) {
    const Json request = Json::object({{"loginType", "google"}, {"email", email}, {"age", "30"}});
    // The server takes the request as the game sends it, encrypted inside a JSON body.
    const std::string secret = Trevanto::APIManager::EncryptAES(request.dump());
    const auto reply = HttpClient().fetch({driver().server().address() + "/user/register",
                                           "POST",
                                           {{"Content-Type", "application/json"}},
                                           Json::object({{"encryptedData", secret}}).dump()});
    return Trevanto::openPayload(reply.body).value();
}
