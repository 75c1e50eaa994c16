#pragma once

#include "game/Prelude.h"

struct SetupMeshHoverboard {
    std::string id;
    Asset<Model> mesh;
    Asset<Material> material;
};
RECORD(SetupMeshHoverboard, id, mesh, material)

/// Makes its parent's mesh show the hoverboard in use, each time it becomes active.
class ChangeMeshHoverboard final : public Component {
public:
    std::vector<SetupMeshHoverboard> listHoverboard;

    void onEnable() override;
};
