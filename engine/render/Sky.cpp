/*
 * Keeps a sky on the scene's roster while it is enabled; seat_ is what onDisable() gives back to
 * leave it.
 */
#include "engine/render/Sky.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {

COMPONENT(Sky, Component) {
    FIELDS(material, order);
}

void Sky::onEnable() {
    service<RenderScene>().skies.join(*this, seat_);
}

void Sky::onDisable() {
    service<RenderScene>().skies.leave(seat_);
}

} // namespace engine
