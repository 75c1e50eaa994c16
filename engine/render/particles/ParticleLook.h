#pragma once

#include "engine/core/Reflect.h"
#include "engine/render/Geometry.h"

namespace engine {

ENUM(ParticleLook, Spark, Puff, Glow, Dot, Star, Streak, Ring, Bubble, Confetti)

/// A white, glowing shape of radius 1 in the xy plane that faces -z. Soft edges are vertex alpha.
const Geometry& shapeOf(ParticleLook look);

} // namespace engine
