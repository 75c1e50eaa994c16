/*
 * Holds the object at its rest height until the hero is in range, then lowers it each frame to
 * lastPos. The game speed picks both the range, while it waits, and the speed, on each frame of
 * the fall. Derived classes can change the range bonuses and learn through showFalling() when a
 * fall begins or is reset.
 */
#include "game/Scripts/MainGame/Props/FalliingObject.h"

#include "engine/content/Register.h"
#include "engine/render/Particles.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"

COMPONENT(FalliingObject, Component) {
    FIELDS(activationRange, fallSpeed, fallSpeed1, fallSpeed2, lastPos, yPos, dustParticals);
}

void FalliingObject::onEnable() {
    const Vec3 place = object().localPosition();
    object().setLocalPosition({place.x, restHeight_, place.z});
    isFalling = false;
    showFalling(false);
}

void FalliingObject::onFrame() {
    if (object().position().y <= lastPos || !Modules::mainCharacter)
        return;
    // yPos is compared with the local height, whereas lastPos is a world height.
    if (!isFalling && object().localPosition().y >= yPos &&
        glm::distance(object().position(), Modules::mainCharacter->position()) <= range()) {
        isFalling = true;
        showFalling(true);
    }
    if (isFalling)
        fall();
}

float FalliingObject::range() const {
    // The thresholds descend and the first one reached wins. At game speed 1.15, with a higher top
    // speed, 1.1 matches at index 3 and adds 20 to activationRange in this class.
    const RangeBonuses speeds{Modules::maxSpeedGame, 1.3f, 1.2f, 1.1f, 1.0f, 0.9f};
    for (size_t i = 0; i < speeds.size(); ++i)
        if (Modules::speedGame >= speeds[i])
            return activationRange + rangeBonuses()[i];
    return activationRange;
}

void FalliingObject::fall() {
    constexpr double kFast = 1.4, kBrisk = 1.1;
    const double game = Modules::speedGame;
    const float speed = game >= kFast ? fallSpeed2 : game >= kBrisk ? fallSpeed1 : fallSpeed;
    Vec3 place = object().position();
    // The clamp lands the object exactly on lastPos, so the test below ends the fall and the dust
    // plays once, on landing.
    place.y = std::max(place.y - speed * Time::delta(), lastPos);
    object().setPosition(place);
    isFalling = place.y > lastPos;
    if (!isFalling && dustParticals)
        dustParticals->play();
}
