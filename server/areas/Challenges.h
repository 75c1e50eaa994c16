#pragma once

#include "server/http/Call.h"

/// What the challenges share with the other areas.

namespace server {

inline constexpr const char* kExclusiveAvatarMark = "exclusive avatar";
inline constexpr const char* kAdsWatchedMark = "ads watched";
inline constexpr const char* kFollowedMark = "followed";

/// The achievements that the player has claimed, as the profile lists them.
Json collectedAchievements(Call& call);

} // namespace server
