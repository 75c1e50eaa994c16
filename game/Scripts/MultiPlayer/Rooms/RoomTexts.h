#pragma once

#include "game/Scripts/Localization/AllLanguages.h"

/// The classic room mode's own texts, beside those of AllLanguages.
namespace RoomTexts {

inline constexpr ClassicText roomNameTaken{"roomNameTaken"};
inline constexpr ClassicText roomNoneFound{"roomNoneFound"};
inline constexpr ClassicText roomRaceStarted{"roomRaceStarted"};
inline constexpr ClassicText roomCompetitor{"roomCompetitor"};
inline constexpr ClassicText roomPlayerName{"roomPlayerName"};
inline constexpr ClassicText roomRoomName{"roomRoomName"};

} // namespace RoomTexts
