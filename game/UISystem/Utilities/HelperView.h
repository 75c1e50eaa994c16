#pragma once

#include "game/Prelude.h"

/// The toolbox: between the world and the screen. Every canvas here has the display's scale, so
/// none needs to be named.
namespace Helper {

/// The box, in the world, around every mesh on and below the object.
engine::Bounds GetRenderBounds(Object& object);

/// In canvas units from the display's lower left corner.
Vec2 WorldToScreenWithScale(const Camera& camera, Vec3 position);
/// The anchored position at which the rectangle covers that point of the world.
Vec2 PlaceRectAtWorldPosition(const Camera& camera, Vec3 position, const Object& rectangle);

/// Scale the object's mesh to that many views of the orthographic main camera.
void Width(Object& object, float multiplier);
void Height(Object& object, float multiplier);

/// Shows a label at a point of the world for a frame. A transparent colour means white.
void DebugText(std::string_view text, Vec3 position, Color color = {0, 0, 0, 0}, float size = 32);

/// These three only log for an object that is gone.
void SafeDestroy(Ref<Object> object);
void Deactivate(Ref<Object> object);
void Activate(Ref<Object> object);

} // namespace Helper
