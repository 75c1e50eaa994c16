#include "game/Scripts/MainGame/Props/PlayerSensor.h"

@inc Collider

void PlayerSensor::onTriggerEnter(Collider& other) {
    if (other.object().tag == "Player")
        onPlayerEnter();
}
