/*
 * Registers the mesh's fields and passes its model, material and own colours to the draw list, or
 * nothing without a model.
 */
#include "engine/render/Mesh.h"

#include "engine/content/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"

namespace engine {

COMPONENT(Mesh, Component) {
    FIELDS(model, material, color, tint);
}

void Mesh::submit(DrawList& list, const Mat4& placement) {
    if (model)
        list.add(*model, placement, material.get(), color, tint);
}

} // namespace engine
