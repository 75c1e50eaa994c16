#include "game/Scripts/MainGame/Effects/ShadowFixed.h"

#include "engine/content/Register.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/MainGame/RunQueries.h"

COMPONENT(ShadowFixed, Component) {
    REQUIRED(pointRaycast, shadowShow);
    FIELDS(colliderAllow);
}

void ShadowFixed::SetActiveShadow(bool isShown) {
    isWanted_ = isShown;
    Run::setShown(shadowShow, isShown);
}

void ShadowFixed::RemoveShadow() {
    if (shadowShow)
        shadowShow->destroy();
}

void ShadowFixed::onLateFrame() {
    constexpr float kReach = 50, kAboveGround = 0.06f;
    // A model on a page has no ground, and keeps its shadow at its feet.
    if (!shadowShow || !isWanted_ || Modules::mainCharacter != object())
        return;
    // The body has yet to fall in this frame, and must not take the shadow into the road with it.
    if (shadowShow->parent() != object().parent())
        shadowShow->setParent(object().parent());
    const auto ground =
        engine::physics().raycast(pointRaycast->position(), -engine::kUp, kReach, colliderAllow);
    shadowShow->setActive(ground.has_value());
    if (!ground)
        return;
    shadowShow->setPosition(ground->point + engine::kUp * kAboveGround);
    shadowShow->setRotation(ground->collider.object().rotation());
}
