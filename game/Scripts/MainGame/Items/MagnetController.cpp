/*
 * Turns coins found by the scan into flying ones by adding a MoveToMagnet, with the kind of magnet
 * deciding which coins and their target.
 */
#include "game/Scripts/MainGame/Items/MagnetController.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/Items/MoveToMagnet.h"

COMPONENT(MagnetController, NearbyScan) {
    FIELDS(speedMove, radiusEnd);
}

namespace {

bool wasJumpedOver(Vec3 coin) {
    constexpr float kSameLane = 0.5f;
    const Vec3 hero = Modules::mainCharacter->position();
    // Within 0.5 sideways, the coin must be both lower than the hero and behind.
    return std::abs(coin.x - hero.x) <= kSameLane && coin.y < hero.y && coin.z < hero.z;
}

} // namespace

void MagnetController::workOn(Object& near) {
    const auto item = near.get<ItemInformation>();
    // This also refuses a coin already in flight, so it does not get a second MoveToMagnet.
    if (!item || item->typeItem != TypeItems::coin || !item->isUpForGrabs())
        return;
    if (typeMagnet == TypeMagnet::magnet)
        near.add<MoveToMagnet>().flyTo(object(), speedMove, radiusEnd);
    else if (wasJumpedOver(near.position()))
        near.add<MoveToMagnet>().flyTo(*Modules::mainCharacter, speedMove, radiusEnd);
}
