#pragma once

#include "game/Prelude.h"

/// The contest that a run is played for.
namespace Modules {

inline std::string evntId;
inline std::string IsEvent; ///< "1" in a contest run, "0" in any other; empty before the first.
inline DateTime eventTimer; ///< When the contest ends.
inline bool isComeFromtheEventResultScreen = false; ///< The splash leads on to the contests.

/// The preference that holds a contest result which has not reached the server.
inline constexpr std::string_view EventDataKey = "EventData";

inline bool isContestRun() {
    return IsEvent == "1";
}

} // namespace Modules
