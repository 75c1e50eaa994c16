#pragma once

#include "game/Prelude.h"

namespace engine {
class Sky;
}

/// Turns the clouds or stars of every sky at or below its object. It is part of an environment's
/// surroundings, so each bundle brings its own skies.
class RotateSkyBox final : public Component {
public:
    static inline Ref<RotateSkyBox> instance;

    float speed = 1;           ///< Degrees a second.
    Ref<engine::Sky> DreamSky; ///< The one that DreamDimension's chunks change.

    void showDreamSky(const Asset<Material>& material);

    void onCreate() override;
    void onFrame() override;

private:
    std::vector<Ref<engine::Sky>> skies_;
};
