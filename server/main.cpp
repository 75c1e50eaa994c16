/*
 * Reads the command line into the settings, starts the server and keeps it running until SIGINT or
 * SIGTERM arrives. Parsing writes straight into the settings, then `serve` blocks the two signals,
 * builds the server and waits. Leaving `serve` destroys the server, after which the program
 * returns 0. An exception ends it with a line on stderr and the code 1.
 */
#include "engine/core/Log.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace {

constexpr int kDefaultPort = 8470;
constexpr double kLongestStageSeconds = 3600;

/// Call before any thread starts, so that all of them leave these signals to sigwait.
sigset_t blockStopSignals() {
    // New threads inherit the mask of the thread that creates them. One started earlier could
    // still take the signal, which would then end the process at once.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(const engine::Path& dataFolder, int port, const server::Settings& settings) {
    const sigset_t stopSignals = blockStopSignals();
    // Locals are destroyed in reverse order, so the console and the clock are still there while
    // the server is torn down.
    const engine::Log::Listener console(
        [](const engine::LogEntry& entry) { fmt::print(stderr, "{}\n", entry.message); });
    const engine::SystemClock clock;
    const server::Server server(dataFolder, port, clock, settings);
    fmt::print("Listening on {}\n", server.address());
    // Output to a pipe is buffered, so without the flush a parent process might not see the
    // address while the server runs.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
}

void addMatchOptions(CLI::App& options, server::Settings& settings) {
    // CLI11 keeps a reference to each of these numbers and writes to it while parsing, so the
    // settings must outlive that.
    const auto addSeconds = [&](const char* name, double& seconds, const char* meaning) {
        options.add_option(name, seconds, meaning)
            ->check(CLI::Range(0.0, kLongestStageSeconds))
            ->capture_default_str();
    };
    addSeconds("--race-seconds", settings.match.race, "How long a match lasts");
    addSeconds("--search-seconds", settings.match.search, "The wait for an opponent");
    addSeconds("--challenge-seconds", settings.match.challenge, "The wait for a friend's answer");
    addSeconds("--pairing-seconds", settings.match.pairing, "From pairing to loading");
    addSeconds("--loading-seconds", settings.match.loading, "The wait for both games to load");
    options.add_option("--match-environment", settings.matchEnvironment, "Where matches are run");
}

} // namespace

int main(int argc, char** argv) try {
    server::Settings settings = server::Settings::installed();
    std::string dataFolder;
    // Starts as the name of the present setting, so leaving the option out gives that setting
    // back.
    std::string update(engine::nameOf(settings.update));
    int port = kDefaultPort;

    CLI::App options("Trevanto's local server. It listens on loopback only.");
    options.add_option("--data-dir", dataFolder, "Where the accounts are kept")->required();
    options.add_option("--port", port, "0 takes any free port")
        ->check(CLI::Range(0, UINT16_MAX))
        ->capture_default_str();
    options.add_option("--seed", settings.seed, "Decides prizes and rivals' scores");
    options.add_flag("--maintenance", settings.maintenance, "Announce maintenance");
    options.add_option("--update", update, "Announce an update")
        ->check(CLI::IsMember({"None", "Optional", "Forced"}));
    addMatchOptions(options, settings);
    // Returns from main by itself on --help or a bad option, before any server starts.
    CLI11_PARSE(options, argc, argv);

    settings.update = engine::enumNamed<server::Update>(update).value_or(settings.update);
    serve(dataFolder, port, settings);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "trevanto-server: {}\n", error.what());
    return 1;
}
