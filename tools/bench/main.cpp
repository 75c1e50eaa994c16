// trevanto-bench: the run's figures for each environment, beside their budgets.

#include "app/DirectRun.h"
#include "engine/core/TempFolder.h"
#include "tools/bench/Measure.h"

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

using engine::Json, engine::nameOf;

namespace {

struct Row {
    std::string_view figure;
    std::string_view title;
    std::string_view budget;
};

constexpr Row kRows[]{
    {"timesRealTime", "Simulation, times real time", ">= 50"},
    {"simulationP99Ms", "Simulation, 99th percentile ms", "< 1"},
    {"frameMedianMs", "Whole frame, median ms", "< 16.6"},
    {"mostDrawCalls", "Draw calls, most", "<= 100"},
    {"mostTriangles", "Triangles, most", "<= 100000"},
    {"medianAllocations", "Allocations, median frame", "0"},
    {"swipeFrames", "Frames from swipe to move", "1"},
    {"firstFrameMs", "Launch to first frame, ms", "< 500"},
    {"peakMegabytes", "Memory, peak MB", "< 300"},
};

/// Null when the run failed.
Json measureInChild(Environment environment, int seconds) {
    const engine::TempFolder folder;
    const engine::Path result = folder.path() / "figures.json";
    if (const pid_t child = fork(); child != 0) {
        waitpid(child, nullptr, 0);
        return exists(result) ? Json::parse(engine::readFile(result)) : Json();
    }
    try {
        engine::writeFile(result, measureRun(environment, seconds, folder.path() / "data").dump());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", nameOf(environment), error.what());
    }
    _exit(0);
}

void printTable(const Json& results) {
    fmt::print("{:32}{:>11}", "", "budget");
    for (const auto& [environment, figures] : results.members())
        fmt::print("{:>11.10}", environment);
    for (const Row& row : kRows) {
        fmt::print("\n{:32}{:>11}", row.title, row.budget);
        for (const auto& [environment, figures] : results.members()) {
            const double value = figures[row.figure].asDouble();
            fmt::print("{:>11.{}f}", value, value < 20 && value != std::floor(value) ? 2 : 0);
        }
    }
    fmt::print("\n");
}

} // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> only;
    int seconds = 30;
    bool asJson = false;
    CLI::App line("Measures an autoplayed run at top speed in each environment.");
    line.add_option("environments", only, "Only these");
    line.add_option("--seconds", seconds, "How long to play for each kind of figure (30)")
        ->check(CLI::PositiveNumber);
    line.add_flag("--json", asJson, "Print JSON instead of a table");
    CLI11_PARSE(line, argc, argv);

    Json results = Json::object();
    for (const Environment each : engine::valuesOf<Environment>())
        if (only.empty() ? DirectRun::hasBundle(each) : std::ranges::count(only, nameOf(each)) > 0)
            results.set(nameOf(each), measureInChild(each, seconds));
    asJson ? fmt::print("{}\n", results.dump()) : printTable(results);
    return std::ranges::any_of(results.members(), [](auto& each) { return each.second.isNull(); });
} catch (const std::exception& error) {
    fmt::print(stderr, "trevanto-bench: {}\n", error.what());
    return 1;
}
