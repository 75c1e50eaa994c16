#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;

/// Gives the cameras that clear to the sky their gradient, shapes, fog colour and light, wherever
/// its object is. Skies lie over one another by `order`, each as opaque as its material's colour.
class Sky : public Component {
public:
    Asset<Material> material;
    int order = 0;

    void onEnable() override;
    void onDisable() override;

private:
    Seat seat_;
};

} // namespace engine
