#pragma once

#include "game/Prelude.h"

namespace engine {
class Sky;
}

/// Blends a sky into another material, and then replaces it with that.
class SkyboxChanger final : public Component {
public:
    Ref<engine::Sky> sky;
    Asset<Material> targetSkybox;
    float transitionDuration = 2;

    void ChangeSkyboxSmoothly() { start(blend()); }

private:
    Routine blend();
};
