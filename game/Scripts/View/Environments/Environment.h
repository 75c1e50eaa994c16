#pragma once

#include "engine/core/Reflect.h"

/// The names are the keys of the server's lists, of the bundle cache and of a run's record.
ENUM(Environment, City, Forest, Underwater, SteamPunk, Tokyo, CandyLand, WinterWonderland,
     DreamDimension)

/// The name of the environment's bundle file.
std::string_view bundleNameOf(Environment environment);

/// The flag that is set while the ad that unlocks this environment is on; null for a free one.
bool* unlockAdFlagOf(Environment environment);
