#pragma once

#include "engine/core/Files.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>

namespace engine {
class Json;
}

namespace server {

/// What the version check announces.
ENUM(Update, None, Optional, Forced)

/// How a path misbehaves, to try the game against a server that is having a bad day.
ENUM(Fault, None, Refuse, ServerError, NotFound, HangUp, Empty, Garbage, CutShort)

struct Settings {
    /// From the installed settings.json.
    static Settings installed();
    /// From what a settings.json holds: the cipher's two texts and the object "localServer".
    static Settings from(const engine::Json& file);

    std::string cipherKey;
    std::string cipherVector;
    engine::Path catalogueFolder; ///< The schema, catalogues and pictures.
    engine::Path bundleFolder;    ///< Holds "City.bundle" and so on.
    std::uint64_t seed = 0;       ///< Decides prizes and rivals' scores, never tokens.
    bool maintenance = false;
    Update update = Update::None;
};
/// The members of "localServer".
RECORD(Settings, seed, maintenance, update)

} // namespace server
