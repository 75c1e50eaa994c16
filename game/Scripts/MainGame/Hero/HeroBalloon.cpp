// The balloon: up into the fog, and down onto a new stretch of track.

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/Scripts/Generals/HeroModels.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Effects/ChangeHeightFog.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Items/HighItemsController.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/Clearing.h"
#include "game/Scripts/MainGame/Track/TerrainController.h"

namespace {

// The fog component sits on the camera's object, so this needs a live camera instance.
ChangeHeightFog& fog() {
    return *CameraController::instance->object().get<ChangeHeightFog>();
}

} // namespace

// The old balloon goes first, so the hero holds at most one. The new one is a copy of the pickup
// itself, hung on the hero with its collider off so that it cannot touch the hero or the track.
void HeroController::takeBalloon(ItemInformation& pickup) {
    DestroyBalloon();
    myHotAirBalloon = instantiate(pickup.object(), position(), engine::kNoRotation, object());
    myHotAirBalloon->get<Collider>()->setEnabled(false);
}

void HeroController::SetAniAddBalloon(float pointX) {
    constexpr Vec3 kRaisedView{0, 3, 0};
    SetLaneFollowItem(pointX);
    RemoveEffectItemFly();
    ResetStatus();
    ResetDown(false, false);
    Modules::distanceEnemy = 2;
    Modules::statusGame = StatusGame::flyScene;
    stopJetpack();
    stopHoverbike();
    Modules::useTrampoline = checkFalling = false;
    skisHide = Modules::HideModelUseItem(object(), "Skis");
    // typeAniRun is taken from the flags again, so a way of running such as runRocket does not
    // outlast the flight.
    SetAniAfterFall();
    playOnce(aniMoveUp, TypeAniRun::balloonUp);
    CameraController::instance->UpdateDeltaPoint(kRaisedView);
    HighItemsController::shared().ResetAllItems();
}

// The end of a clip moves the flight on: balloonUp leads to FlyBalloon, and balloonDown gives the
// run back.
void HeroController::RunFlyBalloon() {
    if (Modules::statusGame != StatusGame::flyScene)
        return;
    if (!isClipPlaying() && mesAniRunNow == TypeAniRun::balloonUp)
        FlyBalloon();
    else if (!isClipPlaying() && mesAniRunNow == TypeAniRun::balloonDown)
        resumeAfterBalloon();
    if (!mesFlyBalloon)
        return;
    // Until the hero reaches balloonHeight, each call only rises and levels the camera, so
    // timeFlying counts from the top and not from take-off.
    if (riseToward(balloonHeight, speedFlying) < balloonHeight)
        return CameraController::instance->levelOut();
    // isFlying turns true once per flight, so the new track is laid a single time.
    if (!std::exchange(isFlying, true))
        TerrainController::instance->SetNewScene();
    runTimeFlying += Time::delta();
    if (runTimeFlying >= timeFlying)
        SetFallBalloon();
}

void HeroController::FlyBalloon() {
    CallAniNew(aniDriver, TypeAniRun::balloonDriver, true, 1);
    checkFalling = fallingAfterTrampoline = false;
    CameraController::instance->ResetTimeFollow();
    speedFlying = numSpeedAct * speedBalloonFly;
    RemoveForceHero(false);
    // With a kinematic body and no gravity, only riseToward sets the height.
    body_->isKinematic = mesFlyBalloon = true;
    body_->useGravity = false;
    fog().setEnabled(true);
    runTimeFlying = 0;
}

// statusGame stays flyScene during the fall. With checkFalling set, the first ground contact
// reaches leaveBalloon through meetGround, and the run resumes when the landing clip ends.
void HeroController::SetFallBalloon() {
    restoreTrackSpeed();
    isFlying = mesFlyBalloon = false;
    checkFalling = true;
    SetRigibodyNormal();
    CameraController::instance->ResetDeltaPoint();
    clearTrackAround(Vec3(0));
}

void HeroController::leaveBalloon(Object& ground) {
    constexpr float kSecondsLeftBehind = 3, kAboveCamera = 16, kLiftSeconds = 0.7f;
    HandleOnTerrain();
    playOnce(aniMoveDown, TypeAniRun::balloonDown);
    if (myHotAirBalloon) {
        // Hung on the ground, the balloon moves with that piece of track and no longer with the
        // hero. The lift takes 0.7 seconds, so it is over before the balloon is destroyed at 3.
        myHotAirBalloon->setParentKeepingWorld(ground);
        engine::Tween::moveY(this, myHotAirBalloon, kAboveCamera, kLiftSeconds)
            .ease(engine::Ease::InQuad);
        myHotAirBalloon->destroy(kSecondsLeftBehind);
    }
    fog().ResetValue();
    fog().setEnabled(false);
}

void HeroController::DestroyBalloon() {
    if (myHotAirBalloon)
        myHotAirBalloon->destroy();
}

void HeroController::resumeAfterBalloon() {
    Modules::statusGame = StatusGame::play;
    addMoreMove = Move::None;
    SetReturnRunBasic(false);
}
