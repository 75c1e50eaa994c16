#pragma once

#include "engine/core/Reflect.h"
#include "engine/render/Geometry.h"

namespace engine {

ENUM(ParticleLook, Spark, Puff, Glow, Dot, Star, Streak, Ring, Bubble, Confetti)

/// A white, glowing shape of radius 1 in the xy plane that faces -z. Soft edges are vertex alpha.
/// One that is small on the screen is rounded with fewer corners.
const Geometry& shapeOf(ParticleLook look, bool isSmall = false);

} // namespace engine
