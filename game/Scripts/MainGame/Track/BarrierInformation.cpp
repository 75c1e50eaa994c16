/*
 * Ties each obstacle collider to the object that owns it, by default its own, and yields that
 * owner's BarrierController for removal, or null where neverDestroy forbids it.
 */
#include "game/Scripts/MainGame/Track/BarrierInformation.h"

#include "engine/content/Register.h"
#include "game/Scripts/MainGame/Track/BarrierController.h"

COMPONENT(BarrierInformation, Component) {
    FIELDS(typeBarrier, typeFalling, supportSkis, isWallLeft, isWallRight, neverDestroy, isBogy,
           parentBarrier);
}

void BarrierInformation::onCreate() {
    if (!parentBarrier)
        parentBarrier = object();
}

Ref<BarrierController> BarrierInformation::removableBarrier() const {
    return parentBarrier && !neverDestroy ? parentBarrier->get<BarrierController>() : nullptr;
}
