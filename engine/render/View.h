#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/scene/Layers.h"

namespace engine {

class Object;

/// What a view starts from: the sky, a colour, or the picture of the cameras before it.
ENUM(Clear, Sky, Color, Depth)

/// One look at the scene, as a Camera or a page asks for it.
struct View {
    /// Where the bend begins, and the distance beyond that at which `bend` is measured.
    static constexpr float kBendStart = 20;
    static constexpr float kBendSpan = 100;

    Mat4 eye{1}; ///< The viewer's place, without scale.
    Mat4 projection{1};
    const Object* stage = nullptr; ///< Whose children it shows; with none, the world.
    LayerMask layers;

    Clear clear = Clear::Color;
    Color background{0, 0, 0, 0};
    Light light;
    SkyColors sky;
    float fogStart = 0;
    float fogEnd = 0; ///< No fog at 0.
    Color fogColor{0, 0, 0,
                   0}; ///< What distance fades into, laid over the sky's colours by its alpha.
    Color backdrop;    ///< Multiplies the backdrops of the skies.
    Vec2 bend{0};

    Vec3 position() const { return eye[3]; }
    bool hasFog() const { return fogEnd > 0; }
    Mat4 worldToClip() const { return projection * glm::inverse(eye); }
    /// How far the bend moves what lies at that z.
    Vec3 bendAt(float z) const;

    void setPerspective(float verticalDegrees, float aspect, float nearClip, float farClip);
    void setOrthographic(Vec2 halfSize, float nearClip, float farClip);
    void lookAt(Vec3 from, Vec3 target);
};

} // namespace engine
