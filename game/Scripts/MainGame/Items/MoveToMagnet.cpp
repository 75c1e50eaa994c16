/*
 * Carries a coin to a magnet, one move for each late frame, and pays it on arrival. flyTo switches
 * the collider off for the flight; hiding the object ends it, and onDisable then restores the coin
 * and removes this component.
 */
#include "game/Scripts/MainGame/Items/MoveToMagnet.h"

#include "engine/physics/Collider.h"
#include "game/Scripts/MainGame/Items/Coins.h"
#include "game/Scripts/MainGame/Items/HighItemsController.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/RunQueries.h"

void MoveToMagnet::flyTo(Object& magnet, float speed, float arrival) {
    myMagnet = magnet;
    speedMove = speed;
    radiusEnd = arrival;
    place_ = object().position();
    object().get<Collider>()->setEnabled(false);
}

void MoveToMagnet::onLateFrame() {
    // Without a magnet, or after the run, the coin vanishes unpaid.
    if (!myMagnet || Run::isOver())
        return object().setActive(false);
    place_ = moveTowards(place_, myMagnet->position(), speedMove * Run::stepsThisFrame());
    object().setPosition(place_);
    if (glm::distance(place_, myMagnet->position()) > radiusEnd)
        return;
    HighItemsController::shared().PlayEffectEatCoins(place_);
    addCoins(1);
    object().setActive(false);
}

void MoveToMagnet::onDisable() {
    object().get<Collider>()->setEnabled(true);
    object().get<ItemInformation>()->ResetItem();
    destroy();
}
