/*
 * Runs a timed sphere query around the object and hands each collider's object to the virtual
 * workOn, unless a stronger kind is active.
 */
#include "game/Scripts/MainGame/Items/NearbyScan.h"

#include "engine/content/Register.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/Generals/PowerUps.h"

COMPONENT(NearbyScan, Component) {
    FIELDS(radiusMagnet, typeMagnet);
}

void NearbyScan::onStep() {
    constexpr double kPeriod = 0.1;
    if (Time::now() - oldTime < kPeriod - Time::kTolerance)
        return;
    oldTime = Time::now();
    if (!isOutranked())
        engine::physics().overlapSphere(object().position(), radiusMagnet, {},
                                        [this](Collider& each) { workOn(each.object()); });
}

// A magnet is never outranked; a sneaker yields to a magnet, a hoverboard to a magnet or to
// usePower.
bool NearbyScan::isOutranked() const {
    return (typeMagnet != TypeMagnet::magnet && Modules::useMagnet) ||
           (typeMagnet == TypeMagnet::hoverboard && Modules::usePower);
}
