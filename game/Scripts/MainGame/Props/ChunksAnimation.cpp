#include "game/Scripts/MainGame/Props/ChunksAnimation.h"

#include "engine/content/Register.h"

COMPONENT(ChunksAnimation, Component) {
    REQUIRED(animationObject, speed);
    FIELDS(minY, maxY);
}

void ChunksAnimation::onFrame() {
    for (size_t i = 0; i < animationObject.size(); ++i) {
        Object& each = *animationObject[i];
        each.translate(engine::kUp * direction * float(speed[i]) * Time::delta());
        // Set rather than flipped: two objects outside the band would undo each other's turn.
        if (const float y = each.position().y; y >= maxY || y <= minY)
            direction = y >= maxY ? -1 : 1;
    }
}

void ChunksAnimation::check() const {
    if (speed.size() != animationObject.size())
        throw engine::Error("each object needs one speed");
}
