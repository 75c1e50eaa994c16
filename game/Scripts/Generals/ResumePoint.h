#pragma once

#include "game/Prelude.h"
#include "game/Scripts/View/Environments/Environment.h"

ENUM(GameTheme, Day, Night)

/// Where on the track the last run ended, which is where the next one begins.
namespace Modules {

inline int indexTypeTerrain = 0;    ///< The chunk set.
inline int indexRunTerrain = 0;     ///< The chunk in that set.
inline float pointRunTerrain = 0;   ///< That chunk's position along the track.
inline float pointHeroTerrain = 0;  ///< The hero's height there.
inline std::string listCodeTerrain; ///< The run's chunk codes, joined by ";".
inline GameTheme gameTheme = GameTheme::Day;
inline Environment LastEnvironment = Environment::DreamDimension;

} // namespace Modules
