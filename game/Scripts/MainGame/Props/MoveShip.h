#pragma once

#include "game/Scripts/MainGame/Props/PlayerSensor.h"

/// A ship that sails off to the right when the hero comes by, and is back a while later.
class MoveShip final : public PlayerSensor {
public:
    float moveSpeed = 5;

    void onStart() override { startingPos = object().localPosition(); }
    void onFrame() override;
    void onDisable() override { moor(); }

private:
    void onPlayerEnter() override;
    void moor();

    Vec3 startingPos{0}; ///< Within its chunk, which has moved on by the time it returns.
    bool isMove = false;
};
