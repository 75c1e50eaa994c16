#pragma once

#include "engine/content/Asset.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class Material;
class RenderTarget;

/// Looks along its object's z. `fov` and `halfHeight` hold at 9:16: a narrower picture keeps that
/// width and shows more above and below.
class Camera : public Component {
public:
    float fov = 60;       ///< Vertical, in degrees.
    float halfHeight = 0; ///< Above 0, the camera is orthographic.
    float nearClip = 0.5f;
    float farClip = 600;
    LayerMask layers;
    int depth = 0; ///< Cameras draw from the lowest to the highest.

    Clear clear = Clear::Sky;
    Color background = Color::rgb(0x1d1650);
    Light light; ///< Where no Sky gives one.

    float fogStart = 0;
    float fogEnd = 0;           ///< No fog at 0. Nothing that takes fog is drawn beyond it.
    Color fogColor{0, 0, 0, 0}; ///< With an alpha of 0, distance fades into the sky.
    /// Its colour multiplies the backdrops of the skies that this camera sees.
    Asset<Material> backdrop;
    /// How far the world is moved right and up at 120 units ahead. It grows with the square.
    Vec2 bend{0};

    /// With one, the camera draws there instead of on the display.
    std::shared_ptr<RenderTarget> target;

    /// The live camera of the lowest depth that draws on the display, if any.
    static Ref<Camera> main();

    View view() const;
    /// Pixels from the lower left corner, with the bend; z is the distance ahead of the camera.
    Vec3 worldToScreen(Vec3 point) const;

    void onEnable() override;
    void onDisable() override;

private:
    Vec2 pictureSize() const;

    Seat seat_;
};

} // namespace engine
