#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Atmosphere.h"

namespace engine {

class Model;

/// How a Mesh or a Sky looks. It is shared: a change shows on everything that wears it.
class Material {
public:
    static constexpr std::string_view kKind = "material";
    static Asset<Material> load(const AssetSource& source);

    Color color; ///< Multiplies every part; an alpha below 1 lets what is behind show.
    Color tint;  ///< Multiplies the parts that the recipe marks with tint="true".
    float rim = 0;
    bool unlit = false;
    bool additive = false;
    bool fog = true;
    bool bend = true;

    // For a Sky
    SkyColors sky;
    Light light;
    Asset<Model> shapes;   ///< Clouds or stars around the eye, which turn.
    Asset<Model> backdrop; ///< A skyline or a sun, which stays.
    float rotation = 0;    ///< Of the shapes, in degrees about y.

    /// Moves every colour and number the share `t` of the way.
    void blendToward(const Material& other, float t);
};
RECORD(Material, color, tint, rim, unlit, additive, fog, bend, sky, light, shapes, backdrop,
       rotation)

} // namespace engine
