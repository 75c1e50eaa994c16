/*
 * Looks up Modules::codeSkisUse in the list and puts that entry's model and material on the
 * parent, which must have a Mesh.
 */
#include "game/Scripts/MainGame/Hero/ChangeMeshHoverboard.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "game/Scripts/Generals/HeroChoice.h"

COMPONENT(ChangeMeshHoverboard, Component) {
    REQUIRED(listHoverboard);
}

void ChangeMeshHoverboard::onEnable() {
    const auto board =
        std::ranges::find(listHoverboard, Modules::codeSkisUse, &SetupMeshHoverboard::id);
    // An id that is not listed leaves the mesh as it is.
    if (board == listHoverboard.end())
        return;
    Mesh& shown = *object().parent()->get<Mesh>();
    shown.model = board->mesh;
    shown.material = board->material;
}
