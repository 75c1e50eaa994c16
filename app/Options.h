#pragma once

#include "engine/core/Files.h"
#include "engine/render/Picture.h"
#include "game/Scripts/View/Environments/Environment.h"

#include <optional>

/// A size like 540x960. Throws CLI::ValidationError when it is not one.
engine::Pixels parseSize(const std::string& text);

/// What the command line can say. The game and the driver take the same options.
struct Options {
    engine::Path dataDir; ///< Empty for the user's own folders.
    std::string server;   ///< Empty to start the local server in this process.
    std::optional<std::uint64_t> seed;
    engine::Pixels size{540, 960};
    std::string referrer;
    std::optional<Environment> run; ///< Starts straight in a run there.

    /// Ends the process after --help, or after saying what is wrong with the options.
    static Options parse(int argc, char** argv, const std::string& description);
};
