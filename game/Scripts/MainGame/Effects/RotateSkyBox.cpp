/*
 * Collects the skies once, at creation, and sets the rotation of their materials each frame.
 */
#include "game/Scripts/MainGame/Effects/RotateSkyBox.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Sky.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

COMPONENT(RotateSkyBox, Component) {
    REQUIRED(DreamSky);
    FIELDS(speed);
}

void RotateSkyBox::onCreate() {
    instance = this;
    skies_ = object().getAllBelow<engine::Sky>();
}

void RotateSkyBox::showDreamSky(const Asset<Material>& material) {
    DreamSky->material = material;
}

void RotateSkyBox::onFrame() {
    // The skies stay at the angle they have.
    if (Modules::reducedEffect > 1 || EnvironmentManager::isIn(Environment::Underwater))
        return;
    // The angle comes from the clock, not from added steps, so a material that is swapped in takes
    // the common angle.
    for (const Ref<engine::Sky>& sky : skies_)
        sky->material->rotation = float(Time::now()) * speed;
}
