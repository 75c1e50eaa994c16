/*
 * Turns the command line into an Options value. The --size and --run texts go through parsers that
 * report a bad value by throwing CLI's own error, so they end in the same handler as an unknown
 * option or --help.
 */
#include "app/Options.h"

#include "engine/core/Strings.h"

#include <CLI/CLI.hpp>

engine::Pixels parseSize(const std::string& text) {
    constexpr int kShortestSide = 90;
    const auto sides = engine::split(text, 'x');
    const auto side = [&](size_t index) {
        // The count is checked before indexing: "540" and "540x960x2" both give no value and are
        // refused.
        const auto value =
            sides.size() == 2 ? engine::parseNumber<int>(sides[index]) : std::nullopt;
        // Both limits are allowed: 90x960 passes, while 89x960 throws.
        if (!value || *value < kShortestSide || *value > engine::Picture::kLongestSide)
            throw CLI::ValidationError("--size", "expected a size like 540x960");
        return *value;
    };
    return {side(0), side(1)};
}

namespace {

Environment parseEnvironment(const std::string& name) {
    if (const auto environment = engine::enumNamed<Environment>(name))
        return *environment;
    throw CLI::ValidationError("--run", "expected an environment like City");
}

} // namespace

Options Options::parse(int argc, char** argv, const std::string& description) {
    Options options;
    CLI::App line(description);
    line.add_option("--data-dir", options.dataDir, "Keep the save and downloads in this folder")
        ->type_name("DIR");
    line.add_option("--server", options.server, "Use this server instead of starting one")
        ->type_name("URL");
    line.add_option("--seed", options.seed, "Seed the random source")->type_name("N");
    // The callback runs inside line.parse and writes to options by reference; without --size the
    // default size stays.
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            "The size of the window (540x960)")
        ->type_name("WxH");
    line.add_option("--referrer", options.referrer, "Start as if installed from this referral code")
        ->type_name("CODE");
    line.add_option_function<std::string>(
            "--run", [&](const std::string& name) { options.run = parseEnvironment(name); },
            "Start straight in a run of this environment, without signing in")
        ->type_name("ENVIRONMENT");
    try {
        line.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI reports --help as a ParseError too. Its exit prints the help or the complaint and
        // returns the matching process status.
        std::exit(line.exit(error));
    }
    return options;
}
