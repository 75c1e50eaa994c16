#pragma once

#include "server/http/Call.h"

/// What the challenges share with the other areas.

namespace server {

/// The achievements that the player has claimed, as the profile lists them.
Json collectedAchievements(Call& call);

/// Counts an ad that the player watched, which achievements count.
void countAdWatched(const Call& call);

} // namespace server
