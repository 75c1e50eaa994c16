/*
 * Gives a drawable its seat in the render scene's list on enabling and gives it up on disabling.
 */
#include "engine/render/Drawable.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {

void Drawable::onEnable() {
    service<RenderScene>().drawables.join(*this, seat_);
}

void Drawable::onDisable() {
    service<RenderScene>().drawables.leave(seat_);
}

} // namespace engine
