// trevanto-bench: the run's figures for each environment, a long list's and a very long one's,
// beside their budgets.

#include "app/DirectRun.h"
#include "engine/core/TempFolder.h"
#include "tools/bench/Measure.h"

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

using engine::Json, engine::nameOf;

namespace {

// One line of the table: the key to look up in each column's figures, its title, and its budget.
// The budget is only printed; no figure is compared with it.
struct Row {
    std::string_view figure;
    std::string_view title;
    std::string_view budget;
};

// Printed in this order. No measurement gives all of these keys, so a column shows a dash in the
// rows that it lacks.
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
    {"showWorstMs", "Slowest frame, page's first second", ""},
    {"openWorstMs", "Slowest frame, reply to rows", "< 50"},
    {"dragWorstMs", "Slowest frame of dragging, ms", "< 50"},
    {"tabWorstMs", "Slowest frame of a tab, ms", "< 50"},
    {"arrivalMs", "First second to rows shown, ms", ""},
    {"rowsMade", "Rows made", ""},
};

/// The columns of the list pages.
constexpr std::string_view kListPage = "Transactions";
// Like the name above, this one is the column's heading, its key in the results, and the word to
// give on the command line.
constexpr std::string_view kLongList = "Leaderboard";
/// The figures of reading JSON, which have a table of their own.
constexpr std::string_view kReading = "Json";

using Measurement = std::function<Json(const engine::Path& dataDir)>;

/// Null when the measurement failed.
Json measureInChild(std::string_view name, const Measurement& measure) {
    // Made before the fork, so that parent and child share the path. The parent's copy removes the
    // folder once the figures are read.
    const engine::TempFolder folder;
    const engine::Path result = folder.path() / "figures.json";
    if (const pid_t child = fork(); child != 0) {
        // The exit status is ignored: the file of figures is the only sign of success, and without
        // it the result is null.
        waitpid(child, nullptr, 0);
        return exists(result) ? Json::parse(engine::readFile(result)) : Json();
    }
    try {
        // The measurement is finished before the file is opened, so one that throws leaves no file
        // behind.
        engine::writeFile(result, measure(folder.path() / "data").dump());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
    }
    // Leaves at once, without running destructors: the child must neither delete the folder that
    // the parent is about to read nor go on into the parent's remaining measurements.
    _exit(0);
}

/// Blank where a figure does not apply.
void printFigure(const Json& figure) {
    if (figure.isNull())
        return fmt::print("{:>13}", "-");
    const double value = figure.asDouble();
    // Two decimals for a fraction below 20, otherwise none: 0.25 stays 0.25, 3 prints as 3, and
    // 250.7 as 251.
    fmt::print("{:>13.{}f}", value, value < 20 && value != std::floor(value) ? 2 : 0);
}

// Each result is a column and each figure a row. Names are cut to 12 characters in a width of 13,
// which keeps a space between columns.
void printTable(const Json& results, engine::Pixels size) {
    fmt::print("{:32}{:>11}", fmt::format("At {}x{}", size.x, size.y), "budget");
    for (const auto& [name, figures] : results.members())
        fmt::print("{:>13.12}", name);
    for (const Row& row : kRows) {
        fmt::print("\n{:32}{:>11}", row.title, row.budget);
        for (const auto& [name, figures] : results.members())
            printFigure(figures[row.figure]);
    }
    fmt::print("\n");
}

void printTables(const Json& results, engine::Pixels size, const Json& reading) {
    // Empty when only the JSON reading was asked for, and then the table would have no columns.
    if (results.size() > 0)
        printTable(results, size);
    if (!reading.isNull())
        printJsonReading(reading);
}

} // namespace

// Measures the wanted columns one after the other, each in a child process, and prints them
// together at the end. Errors outside the children reach the handler below and give exit code 1.
int main(int argc, char** argv) try {
    std::vector<std::string> only;
    int seconds = 30;
    engine::Pixels size = Options().size;
    bool asJson = false;
    CLI::App line("Measures an autoplayed run at top speed in each environment, the longest list"
                  " page scrolled by drags, and a leaderboard of a hundred thousand rows.");
    line.add_option("columns", only,
                    "Only these environments, the pages Transactions or Leaderboard, or Json for"
                    " reading JSON");
    line.add_option("--seconds", seconds, "How long to play for each kind of figure (30)")
        ->check(CLI::PositiveNumber);
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { size = parseSize(text); },
            "The size of the screen (540x960)")
        ->type_name("WxH");
    line.add_flag("--json", asJson, "Print JSON instead of a table");
    // Returns from main by itself on a bad argument or after printing the help.
    CLI11_PARSE(line, argc, argv);
    // The budget's renderer, unless the environment asks for another.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // The last argument, 0, keeps a value that the environment already has. Both are set before
    // the first fork, so each child inherits them.
    setenv("LP_NUM_THREADS", "8", 0);

    // Without names everything is wanted; otherwise a name has to match exactly.
    const auto isWanted = [&](std::string_view name) {
        return only.empty() || std::ranges::count(only, name) > 0;
    };
    Json results = Json::object();
    // When no columns are named, an environment without a bundle is passed over. One asked for by
    // name is tried anyway, so that its failure shows instead of a missing column.
    for (const Environment each : engine::valuesOf<Environment>())
        if (isWanted(nameOf(each)) && (!only.empty() || DirectRun::hasBundle(each)))
            results.set(nameOf(each), measureInChild(nameOf(each), [&](const engine::Path& data) {
                            return measureRun(each, seconds, {.dataDir = data, .size = size});
                        }));
    if (isWanted(kListPage))
        results.set(kListPage, measureInChild(kListPage, [&](const engine::Path& data) {
                        return measureListPage(seconds, {.dataDir = data, .size = size});
                    }));
    if (isWanted(kLongList))
        results.set(kLongList, measureInChild(kLongList, [&](const engine::Path& data) {
                        return measureLeaderboardPage({.dataDir = data, .size = size});
                    }));
    // Runs in this process, after the children are done. Null stands for not asked for.
    const Json reading = isWanted(kReading) ? measureJsonReading() : Json();
    // The reading joins a copy of the results under its own name, so the check below still sees
    // only what the children returned.
    if (asJson)
        fmt::print("{}\n",
                   (reading.isNull() ? results : Json(results).set(kReading, reading)).dump());
    else
        printTables(results, size, reading);
    // True becomes exit code 1: a failed measurement fails the program, while a figure over its
    // budget does not.
    return std::ranges::any_of(results.members(), [](auto& each) { return each.second.isNull(); });
} catch (const std::exception& error) {
    fmt::print(stderr, "trevanto-bench: {}\n", error.what());
    return 1;
}
