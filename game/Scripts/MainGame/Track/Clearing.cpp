/*
 * Sweeps a sphere and passes each collider found to a callback, which goes from the collider to
 * its component and has that hide its object.
 */
#include "game/Scripts/MainGame/Track/Clearing.h"

#include "engine/physics/Physics.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/Track/BarrierController.h"
#include "game/Scripts/MainGame/Track/BarrierInformation.h"

namespace {

// Colliders without a BarrierInformation are passed over, and so are those for which
// removableBarrier gives null.
void clearObstacle(Collider& collider) {
    if (const auto part = collider.object().get<BarrierInformation>())
        if (const auto barrier = part->removableBarrier())
            barrier->clearAway();
}

void clearPickup(Collider& collider) {
    using enum TypeItems;
    const auto item = collider.object().get<ItemInformation>();
    if (item && item->typeItem != nextGate && item->typeItem != startTunner &&
        item->typeItem != endTunner)
        item->clearAway();
}

} // namespace

void clearObstaclesAround(Vec3 center, float radius) {
    engine::physics().overlapSphere(center, radius, {}, clearObstacle);
}

void clearTrackAround(Vec3 hero) {
    // The room grows with speed: a rangeReborn of 20 at game speed 1.5 clears a radius of 30.
    const float radius = Modules::rangeReborn * Modules::speedGame;
    clearObstaclesAround(hero, radius);
    engine::physics().overlapSphere(hero, radius, {}, clearPickup);
}
