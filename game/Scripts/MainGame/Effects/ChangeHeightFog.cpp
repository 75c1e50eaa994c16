#include "game/Scripts/MainGame/Effects/ChangeHeightFog.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

COMPONENT(ChangeHeightFog, Component) {
    FIELDS(maxHeight, fogOrigin, fogMinValue, matBGFakeCity, colorOrigin, ColorSea);
}

void ChangeHeightFog::onStep() {
    if (Modules::statusGame == StatusGame::flyScene && Modules::mainCharacter)
        apply(std::clamp(Modules::mainCharacter->position().y / maxHeight, 0.0f, 1.0f));
}

void ChangeHeightFog::apply(float closeness) {
    const Vec2 fog = glm::max(fogMinValue, fogOrigin * (1 - closeness));
    Camera& camera = *object().get<Camera>();
    camera.fogStart = fog.x;
    camera.fogEnd = fog.y;
    if (!matBGFakeCity)
        return;
    const bool isPlain = closeness == 0 || EnvironmentManager::isIn(Environment::Underwater);
    matBGFakeCity->color = isPlain ? colorOrigin : ColorSea;
    matBGFakeCity->color.a = 1 - closeness;
}
