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
ENUM(Fault, None, Refuse, ServerError, NotFound, HangUp, Empty, Garbage, CutShort, BadCipher,
     WrongTypes, MissingMembers, LongLists)

/// How long each stage of a match lasts, in seconds.
struct MatchTimes {
    double search = 30;    ///< Waiting at an open table for an opponent.
    double challenge = 45; ///< Waiting for a friend's answer.
    double pairing = 3;    ///< The two see each other, and fetch the environment's link.
    double loading = 60;   ///< The longest that both may take to load the track.
    double race = 60;
};
RECORD(MatchTimes, search, challenge, pairing, loading, race)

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
    MatchTimes match;
    std::string matchEnvironment; ///< Where every match is run; empty to draw one each time.
};
/// The members of "localServer".
RECORD(Settings, seed, maintenance, update, match, matchEnvironment)

} // namespace server
