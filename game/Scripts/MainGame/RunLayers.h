#pragma once

#include "engine/scene/Layers.h"

/// The layers of the run, by role. Content gives each collider one of them.
namespace RunLayers {

inline const int kDefault = engine::layerNamed("Default");
inline const int kTerrain = engine::layerNamed("Terrain");
inline const int kBarrier = engine::layerNamed("Barrier");
inline const int kItem = engine::layerNamed("Item");
inline const int kPlayer = engine::layerNamed("Player");

/// What a ray from the hero can meet.
inline const engine::LayerMask kWorld = engine::LayerMask::parse("Default Terrain Barrier");

} // namespace RunLayers
