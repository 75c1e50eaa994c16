#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The number of the layer with that name. Layers come into being when first named, 32 at most;
/// "Default" is 0. Cameras, rays and overlaps choose objects by layer.
int layerNamed(std::string_view name);

/// A set of layers. Content writes it as names: "Terrain Barrier", "all", or "all -Preview".
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask only(int layer) { return {1u << layer}; }
    static LayerMask parse(std::string_view names);

    bool holds(int layer) const { return bits >> layer & 1; }
};

} // namespace engine
