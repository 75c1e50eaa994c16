/*
 * Moves the ship to the right from the hero's entry until moor() puts it back, after eight seconds
 * or on disable. Entries during a voyage are ignored.
 */
#include "game/Scripts/MainGame/Props/MoveShip.h"

#include "engine/content/Register.h"

COMPONENT(MoveShip, Component) {
    FIELDS(moveSpeed);
}

void MoveShip::onPlayerEnter() {
    constexpr float kVoyageSeconds = 8;
    if (!std::exchange(isMove, true))
        invoke(&MoveShip::moor, kVoyageSeconds);
}

void MoveShip::onFrame() {
    if (isMove)
        object().setPosition(object().position() + engine::kRight * moveSpeed * Time::delta());
}

void MoveShip::moor() {
    // Drops the pending timer, or a ship disabled in mid-voyage could be moored too early in its
    // next one.
    cancelInvokes();
    if (std::exchange(isMove, false))
        object().setLocalPosition(startingPos);
}
