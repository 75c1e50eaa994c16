/*
 * Sets the camera's fog and the backdrop's alpha from the hero's height, at each fixed step of the
 * flyScene status. onCreate stores the camera's own values before any of this, and ResetValue has
 * to be called to bring them back, since onStep merely stops when the status changes.
 */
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

void ChangeHeightFog::onCreate() {
    fogGround_ = {camera().fogStart, camera().fogEnd};
    fogColorOrigin_ = camera().fogColor;
}

void ChangeHeightFog::ResetValue() {
    camera().fogStart = fogGround_.x;
    camera().fogEnd = fogGround_.y;
    camera().fogColor = fogColorOrigin_;
    if (matBGFakeCity)
        matBGFakeCity->color = colorOrigin;
}

void ChangeHeightFog::onStep() {
    if (Modules::statusGame == StatusGame::flyScene && Modules::mainCharacter)
        apply(Modules::mainCharacter->position().y);
}

void ChangeHeightFog::apply(float height) {
    // With the default values, height 25 gives closeness 0.5 and fog from 35 to 65. At height 50
    // or more, fogMinValue takes over: 0 to 30.
    const float closeness = height / maxHeight;
    const Vec2 fog = glm::max(fogMinValue, fogOrigin * (1 - closeness));
    camera().fogStart = fog.x;
    camera().fogEnd = fog.y;
    if (EnvironmentManager::isIn(Environment::Underwater))
        camera().fogColor = ColorSea;
    // Only the sea's colour is the stage's, and it would tint the other worlds' skylines.
    if (matBGFakeCity)
        matBGFakeCity->color = colorOrigin.withAlpha(std::max(0.0f, 1 - closeness));
}

Camera& ChangeHeightFog::camera() {
    return *object().get<Camera>();
}
