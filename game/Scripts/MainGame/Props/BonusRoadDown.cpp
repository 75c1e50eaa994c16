/*
 * Runs the collapse as one coroutine, started by the player's first contact if the draw is won.
 * Each stage awaits sink(), which moves the piece frame by frame; enabling the object rearms it.
 */
#include "game/Scripts/MainGame/Props/BonusRoadDown.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "game/Scripts/MainGame/RunLayers.h"

COMPONENT(BonusRoadDown, Component) {
    REQUIRED(parentTran);
    FIELDS(timeDownStart, speedDownStart, timeDownEnd, speedDownEnd, timeFall, timeDownTrap,
           speedDownTrap, percentPlay);
}

void BonusRoadDown::onEnable() {
    statusRun = startRunTrap = false;
    parentTran->setLocalPosition(restPlace_);
}

void BonusRoadDown::onContactBegin(const engine::Contact& contact) {
    // The flag is set before the draw, so a lost draw uses up the contact too, and further touches
    // do nothing until the next enable.
    if (contact.other->object().layer == RunLayers::kPlayer && !std::exchange(statusRun, true) &&
        Random::chance(percentPlay))
        start(collapse());
}

Routine BonusRoadDown::collapse() {
    co_await sink(speedDownStart, timeDownStart);
    // A negative speed rises. By default 16 * 0.2 down and 8 * 0.4 up are both 3.2, so the dip
    // ends where it began.
    co_await sink(-speedDownEnd, timeDownEnd);
    co_await waitSeconds(Random::range(timeFall.x, timeFall.y));
    startRunTrap = true;
    co_await sink(speedDownTrap, timeDownTrap);
    startRunTrap = false;
}

Routine BonusRoadDown::sink(float speed, float seconds) {
    while (seconds > 0) {
        co_await nextFrame();
        // The minimum trims the last frame, so the distance is speed times seconds at whatever
        // frame rate.
        parentTran->translate(-engine::kUp * speed * std::min(seconds, Time::delta()));
        seconds -= Time::delta();
    }
}
