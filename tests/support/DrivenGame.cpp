/*
 * Steers a game in a child process by sending it command lines and parsing one JSON answer for
 * each. Every command passes through run, which throws on a refusal or a reported error, so
 * callers need not look at the answer for failures. Since the game stands still between commands,
 * anything that waits for it must keep sending "wait".
 */
#include "tests/support/DrivenGame.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "tests/support/SocketProbe.h"

#include <atomic>
#include <future>

using engine::Json;

DrivenGame::DrivenGame(const std::string& address, const std::string& folder)
    : process_({ChildProcess::built("trevanto-drive"), "--server", address, "--data-dir", folder}) {
}

// Returns the last driver command's answer; a "read" leaves it as it was.
Json DrivenGame::play(std::string_view commands) {
    Json answer;
    for (const std::string_view piece : engine::split(commands, ';'))
        if (const auto command = engine::trim(piece); command.starts_with("read "))
            read(command.substr(command.find(' ') + 1));
        else
            answer = run(command);
    return answer;
}

Json DrivenGame::run(std::string_view command) {
    process_.writeLine(command);
    const Json answer = Json::parse(process_.readLine());
    if (!answer["ok"].asBool() || answer["errors"].asInt() > 0)
        throw engine::Error("\"{}\" failed: {}", command, answer.dump());
    return answer;
}

void DrivenGame::read(std::string_view text) {
    try {
        // Each try first runs frames, or the texts would never change, and then searches the
        // dumped answer to "texts".
        waitFor(text,
                [&] { return play("wait 0.1; texts").dump().find(text) != std::string::npos; });
    } catch (const engine::Error& error) {
        // Adds the game's state to the message, to show where it was stuck.
        throw engine::Error("{}: {}", error.what(), run("state").dump());
    }
}

void playTogether(DrivenGame& one, const std::string& oneDoes, DrivenGame& other,
                  const std::string& otherDoes) {
    std::atomic<int> busy = 2;
    const auto takeTurn = [&](DrivenGame* game, const std::string& commands) {
        // Deferred, so the commands run on this thread inside wait(), which keeps an exception for
        // get() to throw.
        auto turn = std::async(std::launch::deferred, [&] { game->play(commands); });
        turn.wait(); // A failure is thrown only by get(), so the other game is let go.
        // The first to finish brings `busy` to 1 and keeps its game running; the second brings it
        // to 0, which ends both loops.
        for (--busy; busy > 0;)
            game->play("wait 0.1");
        turn.get();
    };
    auto otherTurn = std::async(std::launch::async, takeTurn, &other, otherDoes);
    try {
        takeTurn(&one, oneDoes);
    } catch (const std::exception& error) {
        std::string also; // What the other did may tell why.
        try {
            otherTurn.get();
        } catch (const std::exception& other) {
            also = fmt::format("; and the other: {}", other.what());
        }
        throw engine::Error("{}{}", error.what(), also);
    }
    otherTurn.get();
}
