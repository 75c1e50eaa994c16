#pragma once

#include "game/Prelude.h"

/// A quick match from an entry table, or a friend's challenge.
ENUM(GameMode, Public, Private)

/// The one-against-one match being set up or played.
namespace Modules {

inline bool isMultiPlayer = false;
inline GameMode gameMode = GameMode::Public;
inline std::string mp_Roomfee, mp_Winamount, mp_NoofPlayer, mp_OppoId;
inline std::string mpScore;              ///< The run's score, as its HUD shows it.
inline int SkisCountForMultiPlyaer = 15; ///< Hoverboard rides left in this match.

inline bool isPlaying = false;              ///< A run is on, so invitations are ignored.
inline bool isChalangenotification = false; ///< An invitation came by push.

// What was chosen on the match result

inline bool isComeFromtheMyltiPlayerResultScreen = false;
inline bool isRematch = false, isAcceptRematch = false;
inline bool isMpHome = false, isMpResultScreen = false;

} // namespace Modules
