/*
 * Starts a real server and two real games as child processes and plays them against each other.
 * Each test calls start with its own race and search times, which also signs both players in and
 * notes the starting coins; it then sends command strings to both games at once through both. The
 * tests end by comparing each player's coins with that starting amount, after matches that end by
 * leaving, by a killed game, by a draw or by a lost server.
 */
#include "engine/core/Json.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DrivenGame.h"
#include "tests/support/SocketProbe.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr int kFee = 500;
// What one win adds on balance: two wins leave Ada at startCoins + 800, while two losses leave Bob
// at startCoins - 1000.
constexpr int kWinnings = 400;

/// Two games and one server, each a process, in real time.
struct TwoPlayersLong : testing::Test {
    void start(std::vector<std::string> timing) {
        serverCommand = {ChildProcess::built("trevanto-server"),
                         "--data-dir",
                         folder / "server",
                         "--pairing-seconds=0.5",
                         "--challenge-seconds=600",
                         "--loading-seconds=600",
                         "--match-environment=City"};
        serverCommand.insert(serverCommand.end(), timing.begin(), timing.end());
        const std::string address = startServer();
        ada.emplace(address, folder / "ada");
        bob.emplace(address, folder / "bob");
        both("signin ada@example.org; until connected true",
             "signin bob@example.org; until connected true");
        // Ada's coins are the baseline for Bob too, so both accounts have to begin with the same
        // amount.
        startCoins = ada->coins();
    }

    /// On the same port each time.
    std::string startServer() {
        // The first start passes port 0. Whatever follows the last colon of the greeting then
        // replaces it, so a restart asks for the same number and the games, which still hold the
        // old address, find the new server there.
        auto command = serverCommand;
        command.push_back("--port=" + port);
        const std::string greeting = server.emplace(command).readLine();
        port = greeting.substr(greeting.rfind(':') + 1);
        return greeting.substr(greeting.find("http"));
    }

    void both(const std::string& adaDoes, const std::string& bobDoes) {
        playTogether(*ada, adaDoes, *bob, bobDoes);
    }
    void both(const std::string& commands) { both(commands, commands); }

    /// As the player's own hub shows it.
    void expectGain(DrivenGame& player, int gain) {
        waitFor(fmt::format("a gain of {}", gain), [&] {
            player.play("wait 0.1");
            return player.coins() == startCoins + gain;
        });
    }

    const std::string quickMatch = "tap Versus; tap QuickMatch; read Prize; tap Join";
    const std::string track = "until scene MainGame 120";
    const std::string clearHub = "wait 1; signin"; ///< Closes whatever greets the player there.
    const std::string hub = "until screen HomeScreenScreen";

    // Declared first and so destroyed last, after the processes that work in its subfolders.
    TempFolder folder;
    std::vector<std::string> serverCommand;
    std::string port = "0";
    std::optional<ChildProcess> server;
    std::optional<DrivenGame> ada, bob;
    std::int64_t startCoins = 0;
};

TEST_F(TwoPlayersLong, SeeEachOtherScoreUntilOneLeavesAndThenIsKilled) {
    start({"--race-seconds=600", "--search-seconds=600"});
    both(quickMatch + ";" + track +
         "; until status play 120; wait 2; until opponentHasScored true 120");
    both("read You win!", "tap ExitMatch; tap Leave; read You lost");

    both("tap playAgainBu; until scene Shell;" + track + "; until status play 120");
    // Ends Bob's process in mid-race, where the first match ended through the exit dialog. Ada has
    // to win both ways.
    bob.reset();
    ada->play("read You win!; tap homescreenNormal;" + hub);
    expectGain(*ada, 2 * kWinnings);

    // While Bob's game is not running, a challenge can only reach him by push.
    ada->play("tap FriendlyMatch; read Prize; tap Join; read WIN; tap Challenge; read SEARCHING");
    // The same folder as before brings Bob back as the same player, without a new signin.
    bob.emplace("http://127.0.0.1:" + port, folder / "bob");
    both("read declined", "read HAS CHALLENGED; tap Reject");
    expectGain(*bob, -2 * kFee);
}

TEST_F(TwoPlayersLong, FriendsDrawAndTheirRematchIsCutShortByTheServersDeath) {
    start({"--race-seconds=3", "--search-seconds=1"});
    // Bob only waits, so Ada's search meets nobody and runs out after its one second.
    both(quickMatch + "; read NO MATCH FOUND; tap NoMatchHome;" + clearHub, "wait 0");
    const std::string challenge =
        "tap Versus; tap FriendlyMatch; read Prize; tap Join; tap searchTab;"
        "tap SearchBox; type bob; enter; read Challenge; tap Challenge";
    both(challenge + "; read declined; tap NoMatchHome;" + clearHub,
         "read HAS CHALLENGED; tap Reject");

    // The exit dialog stops each run before it has begun, so neither scores.
    const std::string draw = track + "; tap ExitMatch; read Draw!";
    both(challenge + ";" + draw, "read HAS CHALLENGED; tap Accept;" + draw);

    // Bob's game hears nothing once it has accepted, so the race cannot begin.
    both("tap rematchBu; until scene Shell;" + track,
         "read HAS CHALLENGED; tap Accept;" + hub + "; hold on");
    // The server goes while the match is open and comes back with the same port and data folder,
    // so both games can be told that their match was lost.
    server.reset();
    startServer();
    both("until popups MPGameAbort; tap AbortHome;" + hub,
         "hold off; read was lost; tap NoMatchHome;" + hub);
    expectGain(*ada, 0);
    expectGain(*bob, 0);
}

} // namespace
