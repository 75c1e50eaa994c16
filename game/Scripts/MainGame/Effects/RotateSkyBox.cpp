#include "game/Scripts/MainGame/Effects/RotateSkyBox.h"

@inc Register Material Sky Options EnvironmentManager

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
    if (Modules::reducedEffect > 1 || EnvironmentManager::isIn(Environment::Underwater))
        return;
    for (const Ref<engine::Sky>& sky : skies_)
        sky->material->rotation = float(Time::now()) * speed;
}
