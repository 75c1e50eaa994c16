/*
 * Describes the command line to CLI11 and fills an Options from it. Each registration ties a name
 * to a member of the one local object, and app.parse then writes there, so members whose option is
 * absent keep their initial values. All registrations must come before that call.
 */
#include "tools/view/Options.h"

#include "engine/content/Values.h"

#include <CLI/CLI.hpp>

namespace view {
namespace {

/// An option spelled as content spells a T.
template <class T, class Target>
void addValue(CLI::App& app, const char* name, Target& target, const char* help) {
    // The text is read into a fresh value first, so the target changes only if parseValue
    // succeeds. T and Target are apart because the target may be an optional, as with --size,
    // where a Vec2 is read. The target is held by reference and must outlive the parsing.
    const auto read = [&target](const std::string& text) {
        T value{};
        engine::parseValue(value, text);
        target = value;
    };
    app.add_option_function<std::string>(name, read, help);
}

void addSheetOptions(CLI::App& app, Options& options) {
    app.add_option("--clip", options.clip, "A clip to play on each template");
    addValue<std::vector<float>>(app, "--times", options.times,
                                 "'0 0.2': a tile for each, in seconds");
    addValue<std::vector<float>>(app, "--turn", options.turns,
                                 "'35 180': a tile from each side; 0 sees -z");
    app.add_option("--zoom", options.zoom, "Above 1 is closer");
    addValue<engine::Color>(app, "--background", options.background, "'#rrggbb'");
    addValue<engine::Color>(app, "--tint", options.tint,
                            "'#rrggbb', for the tinted parts of models");
}

void addRoadOptions(CLI::App& app, Options& options) {
    app.add_flag("--road", options.isRoad, "Lay the templates end to end, and look as a run does");
    addValue<std::vector<float>>(app, "--at", options.stops, "'0 100': a tile at each distance");
    addValue<Vec3>(app, "--eye", options.eye, "'x y z': the camera's place, from the hero's");
    addValue<Vec2>(app, "--fog", options.fog, "'start end'");
    addValue<Vec2>(app, "--bend", options.bend, "'x y'");
    app.add_option("--hero", options.hero, "A model or template to stand before the camera");
    app.add_flag("--time", options.isTimed, "Print each tile's median frame time");
}

} // namespace

Options Options::parse(int argc, char** argv) {
    Options options;
    CLI::App app("Draws models and templates on a sheet, with their triangle counts.");
    app.add_option("names", options.names, "Models or templates; a last * matches any ending")
        ->required();
    app.add_option("-o,--output", options.output, "The PNG to write");
    app.add_option("--bundle", options.bundle, "An environment's bundle, or 'fixtures'");
    app.add_option("--sky", options.sky, "A sky material, for the background and the light");
    addValue<Vec2>(app, "--size", options.size, "'w h' of a tile");
    app.add_option("--columns", options.columns, "Tiles in a row");
    // The target is optional, so shootRoad can tell an absent pitch from a given one and use its
    // own.
    addValue<float>(app, "--pitch", options.pitch, "Degrees that the camera looks down");
    addValue<float>(app, "--fov", options.fov, "Vertical degrees");
    addSheetOptions(app, options);
    addRoadOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help as a ParseError too; exit() prints the help or the message and
        // returns the process's exit code, which is 0 for help.
        std::exit(app.exit(error));
    }
    return options;
}

} // namespace view
