/*
 * Passes a trigger entry on to onPlayerEnter() only if the other object is tagged Player.
 */
#include "game/Scripts/MainGame/Props/PlayerSensor.h"

#include "engine/physics/Collider.h"

void PlayerSensor::onTriggerEnter(Collider& other) {
    if (other.object().tag == "Player")
        onPlayerEnter();
}
