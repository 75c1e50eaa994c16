/*
 * Plays pickup effects from fixed pools, taking the first idle one of a list. Effects that stay in
 * place are set down once by playAt. Those that must follow something go through ride, which
 * records a Rider; onLateFrame then moves the effect along with its carrier until the effect ends
 * or the carrier is gone.
 */
#include "game/Scripts/MainGame/Items/HighItemsController.h"

#include "engine/content/Register.h"
#include "engine/render/Particles.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Effects/PlayParticle.h"

COMPONENT(HighItemsController, Component) {
    FIELDS(listParCoins, listParEatJumperCoins, listParEatCoins, listParEatBigCoins,
           listParEatItems, listCoins, listItems);
}

namespace {

void playAt(const std::vector<Ref<PlayParticle>>& pool, Vec3 point, bool isCoins) {
    const auto idle = std::ranges::find_if(pool, [](auto effect) { return !effect->IsPlay(); });
    if (idle == pool.end())
        return;
    (*idle)->object().setPosition(point);
    (*idle)->Play(isCoins);
}

} // namespace

HighItemsController& HighItemsController::shared() {
    // Modules::poolOthers must be set and carry this component before the first call.
    return *Modules::poolOthers->get<HighItemsController>();
}

void HighItemsController::onCreate() {
    object().keepAcrossScenes();
    // ride keeps one entry for each effect, so the two riding pools together bound the length of
    // this list.
    riders_.reserve(listParCoins.size() + listParEatJumperCoins.size());
}

void HighItemsController::PlayEffectCoin(Object& pickup) {
    ride(listParCoins, pickup, pickup.position());
}

void HighItemsController::PlayEffectEatCoins(Vec3 point) {
    playAt(listParEatCoins, point, true);
}

void HighItemsController::PlayEffectEatBigCoins(Vec3 point) {
    playAt(listParEatBigCoins, point, true);
}

void HighItemsController::PlayEffectEatJumperCoins(Vec3 point) {
    // These ride the camera and keep their distance from it, whereas a plain coin's effect rides
    // the pickup itself with an offset of zero.
    ride(listParEatJumperCoins, CameraController::instance->object(), point);
}

void HighItemsController::PlayEffectEatItems(Vec3 point) {
    playAt(listParEatItems, point, false);
}

void HighItemsController::ResetAllItems() {
    for (const auto* list : {&listCoins, &listItems})
        for (const Ref<Object>& each : *list)
            each->setActive(false);
}

void HighItemsController::ride(const std::vector<Ref<Particles>>& pool, Object& carrier,
                               Vec3 point) {
    const auto idle = std::ranges::find_if(pool, [](auto effect) { return !effect->isPlaying(); });
    if (idle == pool.end())
        return;
    // An effect that ended after the last onLateFrame may still have its old entry, and two
    // entries would move it to two places.
    std::erase_if(riders_, [&](const Rider& rider) { return rider.effect == *idle; });
    // With a carrier at z 10 and a point at z 12 the offset is 2, so when the carrier reaches z 7
    // the effect is at z 9.
    riders_.push_back({*idle, carrier, point - carrier.position()});
    (*idle)->object().setPosition(point);
    (*idle)->play();
}

void HighItemsController::onLateFrame() {
    // This must come before the loop, which uses each carrier without a check.
    std::erase_if(riders_,
                  [](auto& rider) { return !rider.carrier || !rider.effect->isPlaying(); });
    for (const Rider& rider : riders_)
        rider.effect->object().setPosition(rider.carrier->position() + rider.offset);
}
