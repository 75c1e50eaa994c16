/*
 * Supplies the work for each object that NearbyScan finds: a building's barrier is reset, another
 * removable barrier is cleared away, and an object without one is left alone.
 */
#include "game/Scripts/MainGame/Items/invisibilityController.h"

#include "engine/content/Register.h"
#include "game/Scripts/MainGame/Track/BarrierController.h"
#include "game/Scripts/MainGame/Track/BarrierInformation.h"

COMPONENT(invisibilityController, NearbyScan) {}

void invisibilityController::workOn(Object& near) {
    const auto part = near.get<BarrierInformation>();
    const auto barrier = part ? part->removableBarrier() : nullptr;
    if (barrier && barrier->IsBuilding)
        barrier->ResetBarrier();
    else if (barrier)
        barrier->clearAway();
}
