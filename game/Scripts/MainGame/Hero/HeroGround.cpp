// Gravity, slides, falls and landings.

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Props/BonusRoadDown.h"
#include "game/Scripts/MainGame/RunLayers.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

using engine::kUp;

// Hands the hero back to physics after a scripted lift or lane change, both of which switch
// gravity off; the flights also make the body kinematic.
void HeroController::SetRigibodyNormal() {
    body_->isKinematic = false;
    body_->useGravity = true;
    jumpStartslop = false; // A climb against gravity would never arrive.
}

void HeroController::RemoveForceHero(bool sleep) {
    body_->velocity = Vec3(0);
    if (sleep)
        body_->sleep();
}

// Replaces the whole velocity instead of adding to it, so sideways and forward motion drop to
// zero. With value 20, speedGame 1.5 and numSpeedAct 1 the hero goes down at 30 units a second.
// The wake-up matters because RemoveForceHero may have put the body to sleep.
void HeroController::AddForceHero(float value) {
    body_->velocity = -kUp * value * Modules::speedGame * numSpeedAct;
    body_->wakeUp();
}

void HeroController::MoveDown(bool checkMoreMove) {
    constexpr float kSlidePush = 20;
    if (!Run::isPlaying())
        return;
    // A slide that can't start yet is stored only if the caller allows it; AutoControlLast replays
    // it after a lane change.
    if (!doneBackHero || isDown || !CheckAniAllowDown() || !allowDown)
        return keepForLater(Move::Down, checkMoreMove);
    advanceGuide(Move::Down);
    Modules::PlayAudioClipFree(Modules::audioSwipeDown);
    SetRigibodyNormal();
    AddForceHero(kSlidePush);
    playSlideClip();
    lowerCollider();
    mesStartJump = false;
    // A slide in mid-jump ends the climb: with mesStartJump off RunJumpHero stops lifting, and
    // doneJumpHero lets the next jump begin.
    isDown = doneJumpHero = true;
    addMoreMove = Move::None;
    if (handleJumpSkisWall != Wall::None)
        bounceOff(handleJumpSkisWall);
}

void HeroController::lowerCollider() {
    constexpr float kDiveHeight = 1;
    // Halving both scale and centre keeps the bottom in place when it lies at height zero: scale 2
    // at 1 becomes scale 1 at 0.5.
    if (!EnvironmentManager::isIn(Environment::Underwater))
        return shapeCollider(originScaleY / 2, originPointY / 2);
    if (Modules::useBonus)
        return;
    const auto floor = castRay(-kUp);
    // Under water the hero dives to one unit above the floor, or to height 1 when the ray finds
    // none.
    body_->teleport({position().x, (floor ? floor->point.y : 0) + kDiveHeight, 0});
    shapeCollider(originPointY / 2, -kDiveHeight);
}

void HeroController::shapeCollider(float scaleY, float pointY) {
    const Vec3 scale = myCollider->localScale(), point = myCollider->localPosition();
    myCollider->setLocalScale({scale.x, scaleY, scale.z});
    myCollider->setLocalPosition({point.x, pointY, point.z});
}

bool HeroController::ResetDown(bool addFore, bool checkDown) {
    // The exchange makes a repeated call harmless. The result is true only when a fall has begun,
    // not merely because a slide ended.
    if (!std::exchange(isDown, false))
        return false;
    handleJumpSkisWall = Wall::None;
    restoreTrackSpeed();
    shapeCollider(originScaleY, originPointY);
    return SetFallingAfterAction(addFore, checkDown);
}

bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
    // A hero still rising is left alone, since gravity here would fight the climb.
    if (Run::isInTransit() || Run::isAloft() || !doneJumpHero)
        return false;
    SetRigibodyNormal();
    if (addFore)
        AddForceHero(kFallPush);
    // The push above has been given by now; this only decides whether the falling state and clip
    // follow. A slide keeps its own clip.
    if (!checkDown || isDown || CheckNearGround(kGroundReach))
        return false;
    checkFalling = true;
    SetAniFalling();
    return true;
}

std::optional<engine::RayHit> HeroController::castRay(Vec3 direction) const {
    return engine::physics().raycast(pointCheckRay->position(), direction,
                                     engine::Physics::kUnlimited, RunLayers::kWorld);
}

bool HeroController::CheckNearGround(float heightCheck) const {
    const auto hit = castRay(-kUp);
    // With nothing below, the hero counts as near the ground, so no falling state starts from
    // here.
    if (!hit)
        return true;
    // A bonus road piece answers by its flag alone, whatever its distance.
    if (const auto piece = hit->collider.object().get<BonusRoadDown>())
        return !piece->startRunTrap;
    return hit->distance <= heightCheck;
}

// Finds the height of lasting ground in the middle of the track, at x and z zero, looking through
// barriers that can be destroyed. It gives up after six rays and then returns 0.
float HeroController::GetGroundNear() const {
    constexpr int kMostRays = 6;
    constexpr float kPastHit = 0.1f;
    Vec3 origin{0, pointCheckRay->position().y, 0};
    for (int i = 0; i < kMostRays; ++i) {
        const auto hit =
            engine::physics().raycast(origin, -kUp, engine::Physics::kUnlimited, RunLayers::kWorld);
        if (!hit)
            break;
        const auto barrier = hit->collider.object().get<BarrierInformation>();
        if (barrier ? barrier->neverDestroy : hit->collider.object().layer == RunLayers::kTerrain)
            return hit->point.y;
        // The next ray starts just under the surface it met, so it doesn't hit the same one again:
        // after a hit at 4 it starts at 3.9.
        origin.y = hit->point.y - kPastHit;
    }
    return 0;
}

/// A fall can begin on ground that the hero touches already, and then no new contact ends it.
void HeroController::landIfGrounded() {
    if (checkFalling && Run::isPlaying() && body_->ground())
        land();
}

void HeroController::land() {
    mesAniRunNow = TypeAniRun::none;
    HandleOnTerrain();
    // A slide that is still going keeps its clip through the landing.
    if (!isDown)
        SetReturnRunBasic(false);
}

void HeroController::HandleOnTerrain() {
    oldPointBefore = laneSpot(numberLaneOld);
    mesStartJump = checkFalling = fallingAfterTrampoline = false;
    doneJumpHero = true;
    CameraController::instance->ResetTimeFollow();
    statusHero = StatusHero::run;
}
