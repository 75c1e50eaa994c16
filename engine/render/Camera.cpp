/*
 * Turns a camera component into a View, and maps world points to pixels through that same View, so
 * that bend and projection agree with it. Live cameras join the RenderScene, where main() looks
 * for the one that draws on the display.
 */
#include "engine/render/Camera.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kDesignAspect = 9.0f / 16;

} // namespace

COMPONENT(Camera, Component) {
    FIELDS(fov, halfHeight, nearClip, farClip, layers, depth, clear, background, light, fogStart,
           fogEnd, fogColor, backdrop, bend);
}

Ref<Camera> Camera::main() {
    Camera* lowest = nullptr;
    service<RenderScene>().cameras.forEach([&](Camera& each) {
        if (!each.target && (!lowest || each.depth < lowest->depth))
            lowest = &each;
    });
    return lowest;
}

View Camera::view() const {
    View view{.eye = glm::mat4_cast(object().rotation()),
              .layers = layers,
              .clear = clear,
              .background = background,
              .light = light,
              .fogStart = fogStart,
              .fogEnd = fogEnd,
              .fogColor = fogColor,
              .backdrop = backdrop ? backdrop->color : Color{},
              .bend = bend};
    // The eye is built from rotation and position alone, so the object's scale does not reach it.
    view.eye[3] = Vec4(object().position(), 1);
    const float aspect = pictureSize().x / pictureSize().y;
    // At 1:2 this is 0.5625 / 0.5 = 1.125: a halfHeight of 4 becomes 4.5, and the half width stays
    // 2.25. A picture wider than 9:16 gets 1 and keeps its height.
    const float taller = std::max(kDesignAspect / aspect, 1.0f);
    // The tangent is scaled rather than the angle, because the visible height is proportional to
    // it.
    const float slope = std::tan(glm::radians(fov) / 2) * taller;
    if (halfHeight > 0)
        view.setOrthographic(Vec2(aspect, 1) * halfHeight * taller, nearClip, farClip);
    else
        view.setPerspective(glm::degrees(std::atan(slope)) * 2, aspect, nearClip, farClip);
    return view;
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const View seen = view();
    const Vec4 ahead = glm::inverse(seen.eye) * Vec4(point + seen.bendAt(point.z), 1);
    const Vec4 clip = seen.projection * ahead;
    // Maps -1 to 1 in clip space onto 0 to the picture's size. A negative z means that the point
    // is behind the camera.
    return {(Vec2(clip) / clip.w + 1.0f) / 2.0f * pictureSize(), ahead.z};
}

Vec2 Camera::pictureSize() const {
    return target ? Vec2(target->size()) : service<Display>().size;
}

void Camera::onEnable() {
    service<RenderScene>().cameras.join(*this, seat_);
}

void Camera::onDisable() {
    service<RenderScene>().cameras.leave(seat_);
}

} // namespace engine
