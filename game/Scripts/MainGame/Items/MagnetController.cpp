#include "game/Scripts/MainGame/Items/MagnetController.h"

@inc Register SceneRefs ItemInformation MoveToMagnet

COMPONENT(MagnetController, NearbyScan) {
    FIELDS(speedMove, radiusEnd);
}

namespace {

bool wasJumpedOver(Vec3 coin) {
    constexpr float kSameLane = 0.5f;
    const Vec3 hero = Modules::mainCharacter->position();
    return std::abs(coin.x - hero.x) <= kSameLane && coin.y < hero.y && coin.z < hero.z;
}

} // namespace

void MagnetController::workOn(Object& near) {
    const auto item = near.get<ItemInformation>();
    if (!item || item->typeItem != TypeItems::coin || !item->isUpForGrabs())
        return;
    if (typeMagnet == TypeMagnet::magnet)
        near.add<MoveToMagnet>().flyTo(object(), speedMove, radiusEnd);
    else if (wasJumpedOver(near.position()))
        near.add<MoveToMagnet>().flyTo(*Modules::mainCharacter, speedMove, radiusEnd);
}
