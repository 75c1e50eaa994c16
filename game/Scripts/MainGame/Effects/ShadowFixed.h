#pragma once

#include "engine/scene/Layers.h"
#include "game/Prelude.h"

/// Keeps a figure's blob shadow on the ground below it.
class ShadowFixed final : public Component {
public:
    Ref<Object> pointRaycast;
    engine::LayerMask colliderAllow;
    Ref<Object> shadowShow;

    void SetActiveShadow(bool isShown);
    void RemoveShadow();

    void onLateFrame() override;
    void onDestroy() override { RemoveShadow(); }

private:
    bool isWanted_ = true;
};
