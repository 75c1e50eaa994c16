#pragma once

#include "server/areas/Contest.h"
#include "server/core/Wording.h"
#include "server/players/Standings.h"

/// A contest and its standings as they travel to the game.

namespace server {

Standings standingsOf(Services& services, const Contest& contest);

Json contestRecord(Services& services, const Contest& contest, const Standings& standings,
                   const Wording& words);

/// The best `count` lines.
Json leaderboardRecords(const Contest& contest, const Standings& standings,
                        size_t count = SIZE_MAX);

/// The player's own standing; null when the player has not joined.
Json standingRecord(const Contest& contest, const Standings& standings, const AccountId& account);

} // namespace server
