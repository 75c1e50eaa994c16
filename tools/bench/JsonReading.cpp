// How fast the game and the server read JSON, beside the library that they read it with, on one
// megabyte of the two shapes that once took time in proportion to their square. The server's
// figure includes making its own kind of value, which is built optimised, as the reader is, though
// the rest of the server is not.

#include "server/core/JsonReading.h"

#include "tools/bench/Measure.h"

#include <nlohmann/json.hpp>

#include <chrono>

using engine::Json;

namespace {

constexpr size_t kMessageBytes = 1'000'000;
/// Each reader takes its best of these tries, one after the other, so that both meet the same
/// load on a shared machine.
constexpr int kTries = 15;

/// As many entries as fill a megabyte, between brackets.
std::string filled(char open, char close, const std::function<std::string(int)>& entry) {
    std::string text(1, open);
    for (int index = 0; text.size() < kMessageBytes - 1; ++index)
        text.append(index ? "," : "").append(entry(index));
    return text + close;
}

std::string arrayOfObjects() {
    return filled('[', ']', [](int) { return std::string(R"({"id":"z","points":5})"); });
}

std::string wideObject() {
    return filled('{', '}', [](int index) { return fmt::format(R"("k{:06}":{})", index, index); });
}

template <class Read>
double secondsFor(const Read& read) {
    const auto start = std::chrono::steady_clock::now();
    read();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Json measureShape(const std::string& text) {
    double ours = INFINITY, plain = INFINITY, server = INFINITY;
    for (int tries = 0; tries < kTries; ++tries) {
        ours = std::min(ours, secondsFor([&] { (void)Json::parse(text); }));
        plain = std::min(plain, secondsFor([&] { (void)nlohmann::json::parse(text); }));
        server = std::min(server, secondsFor([&] { (void)server::readJson(text); }));
    }
    constexpr double kMs = 1000;
    return Json::object({{"bytes", text.size()},
                         {"bytesPerSecond", double(text.size()) / ours},
                         {"plainBytesPerSecond", double(text.size()) / plain},
                         {"timesPlain", ours / plain},
                         {"readMs", ours * kMs},
                         {"serverReadMs", server * kMs}});
}

} // namespace

Json measureJsonReading() {
    return Json::object({{"arrayOfObjects", measureShape(arrayOfObjects())},
                         {"wideObject", measureShape(wideObject())}});
}

void printJsonReading(const Json& figures) {
    fmt::print("\n{:24}{:>10}{:>15}{:>15}{:>10}{:>12}\n", "Reading 1 MB of JSON", "MB/s",
               "library MB/s", "times library", "ms", "server ms");
    constexpr double kMegabyte = 1e6;
    for (const auto& [shape, row] : figures.members())
        fmt::print("{:24}{:>10.1f}{:>15.1f}{:>15.2f}{:>10.1f}{:>12.1f}\n", shape,
                   row["bytesPerSecond"].asDouble() / kMegabyte,
                   row["plainBytesPerSecond"].asDouble() / kMegabyte, row["timesPlain"].asDouble(),
                   row["readMs"].asDouble(), row["serverReadMs"].asDouble());
}
