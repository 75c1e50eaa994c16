/*
 * Blends a private copy of the sky's material toward the target, one step a frame.
 */
#include "game/Scripts/View/Widgets/SkyboxChanger.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Sky.h"

COMPONENT(SkyboxChanger, Component) {
    REQUIRED(sky, targetSkybox);
    FIELDS(transitionDuration);
    HANDLERS(ChangeSkyboxSmoothly);
}

Routine SkyboxChanger::blend() {
    sky->material = std::make_shared<Material>(*sky->material); // Others may wear the original.
    for (float share = 0; share < 1;) {
        // Capped so that the last step lands on 1. With frames of 0.5 and a duration of 2, the
        // shares are 0.25, 0.5, 0.75 and 1.
        share = std::min(share + Time::delta() / transitionDuration, 1.f);
        sky->material->blendToward(*targetSkybox, share);
        co_await nextFrame();
    }
    sky->material = targetSkybox;
}
