/*
 * Loads a material as a record and blends its looks.
 */
#include "engine/render/Material.h"

#include "engine/content/Fields.h"
#include "engine/content/Library.h"
#include "engine/render/Model.h"

namespace engine {

ASSET(Material);

Asset<Material> Material::load(const AssetSource& source) {
    return loadRecord<Material>(source);
}

// The switches, shapes and backdrop do not blend; they stay as they are here.
void Material::blendToward(const Material& other, float t) {
    color = mix(color, other.color, t);
    tint = mix(tint, other.tint, t);
    rim = mix(rim, other.rim, t);
    rotation = mix(rotation, other.rotation, t);
    sky.blendToward(other.sky, t);
    light.blendToward(other.light, t);
}

} // namespace engine
