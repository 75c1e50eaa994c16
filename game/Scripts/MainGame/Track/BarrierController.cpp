/*
 * Takes an obstacle through one pass of the track. CallStart() checks the room, makes the draw and
 * arms it; onFrame() then moves it once it is near, warns the hero and finally hides it. Outside
 * play, onFrame() does nothing, so an armed obstacle waits where it is.
 */
#include "game/Scripts/MainGame/Track/BarrierController.h"

#include "engine/audio/Sound.h"
#include "engine/content/Register.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/Appearance.h"

COMPONENT(BarrierController, Component) {
    FIELDS(lengthBarrier, percentShow, objectOther, speedMove, farMoreHide, IsBuilding, listLights,
           audioHorn, percentPlay, distancePlay);
}

void BarrierController::CallStart() {
    if (!mayAppear())
        return clearAway();
    // On a lost draw, winsDraw() has already hidden this object and started the substitute.
    if (!winsDraw(object(), percentShow, objectOther))
        return;
    Run::setShown(listLights, false);
    statusPlay = false;
    startNow = true;
}

bool BarrierController::mayAppear() const {
    constexpr float kUnseenFromAbove = 3;
    // While the hero is cruising, obstacles no longer than 3 are left out.
    return hasRoomToAppear(nearEdge()) && !(Run::isCruising() && lengthBarrier <= kUnseenFromAbove);
}

void BarrierController::clearAway() {
    ResetBarrier();
    object().setActive(false);
}

float BarrierController::nearEdge() const {
    // Takes the position as the middle: a length of 10 at z = 50 begins at 45.
    return object().position().z - lengthBarrier / 2;
}

void BarrierController::onFrame() {
    if (!startNow || !Run::isPlaying())
        return;
    const float edge = nearEdge();
    if (speedMove != 0 && edge <= Modules::rangeRunObj) {
        // speedMove is the distance per fixed step at game speed 1. With 0.5, a game speed of 1.2
        // and a frame of half a step, the move is 0.3.
        const float step = speedMove * Modules::speedGame * Run::stepsThisFrame();
        object().setLocalPosition(object().localPosition() + engine::kForward * step);
    }
    // Hides it once its far end is behind by rangeHireBack plus farMoreHide. If these were 5 and
    // 0, a length of 10 would go when its near edge is at -15 and its far end at -5.
    if (edge <= -lengthBarrier - Modules::rangeHireBack - farMoreHide)
        object().setActive(false);
    else if (!statusPlay && object().position().z <= distancePlay)
        warnHero();
}

void BarrierController::warnHero() {
    constexpr float kHeightReach = 7, kSideReach = 5;
    // Set before the tests, so a hero out of reach or a lost draw also uses up the one warning of
    // this pass.
    statusPlay = true;
    const Vec3 apart = glm::abs(Modules::mainCharacter->position() - object().position());
    if (apart.y > kHeightReach || apart.x > kSideReach || !Random::chance(percentPlay))
        return;
    Modules::PlayAudioClipFree(audioHorn);
    Run::setShown(listLights, true);
}
