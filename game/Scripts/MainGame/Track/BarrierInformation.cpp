#include "game/Scripts/MainGame/Track/BarrierInformation.h"

@inc Register BarrierController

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
