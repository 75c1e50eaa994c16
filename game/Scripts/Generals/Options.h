#pragma once

#include "game/Prelude.h"

/// The classic settings, and what the game remembers about its own use.
namespace Modules {

inline int indexLanguage = 0; ///< Into every table of AllLanguages.
inline int autoCheckLang = 1; ///< 1 until the device's language has been taken over once.

// Switches: 1 is on.

inline int volumeBackground = 1;
inline int volumeAction = 1;
inline int skyEffect = 0;
inline int curvedWorld = 1;
inline int countryEnemy = 1;

inline int reducedEffect = 0;
inline int valueSensitivity = 60; ///< A higher one shortens the swipe that a move takes.

inline int clickRate = 0;     ///< 1 once the rate box was used.
inline int totalUseGame = 0;  ///< How often the save was loaded.
inline int rateShowCount = 0; ///< Counts up to the rating prompt.

} // namespace Modules
