#include "game/Scripts/MainGame/Props/Trees.h"

#include "engine/content/Register.h"

COMPONENT(Trees, Component) {}

void Trees::onTriggerEnter(Collider&) {
    constexpr float kGrowSeconds = 0.5f;
    // Its trigger grows with it, and may so meet the hero again.
    if (!growth_.isAlive())
        growth_ = engine::Tween::scale(this, object(), 1.0f, kGrowSeconds).from(0.0f);
}
