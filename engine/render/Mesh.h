#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

class Material;
class Model;

/// Shows a model at its object. Disable it to hide the model alone.
class Mesh : public Drawable {
public:
    Asset<Model> model;
    Asset<Material> material; ///< Without one: lit, solid, fogged and bent.
    /// These multiply the material's, for this mesh alone.
    Color color;
    Color tint;

    void submit(DrawList& list, const Mat4& placement) override;
};

} // namespace engine
