#pragma once

#include "game/Prelude.h"

/// Hides the obstacles that reach into the sphere.
void clearObstaclesAround(Vec3 center, float radius);

/// Gives a hero that comes back into play some room: hides obstacles and pickups as far around as
/// the game's speed calls for. Gates and tunnel marks stay.
void clearTrackAround(Vec3 hero);
