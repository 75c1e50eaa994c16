/*
 * Sets the hero up, drives its update each frame, and puts it back on the track in a clean running
 * state. onFrame calls its steps in a fixed order: landing first, then the return to the run clip,
 * the sideways move, the jump, the bounce-back and the balloon, with the check for falls last. The
 * steps share flags such as mesStartMove, mesStartJump and mesStartBack, so ReStart clears those
 * before it places the hero and starts the timers again. In display mode onStart and onFrame
 * return at once, and ReStart stops before it touches the hero.
 */
#include "game/Scripts/MainGame/Hero/HeroController.h"

#include "engine/content/Register.h"
#include "engine/physics/Body.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Chaser/EnemyController.h"
#include "game/Scripts/MainGame/Effects/ShadowFixed.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/Clearing.h"
#include "game/Scripts/MainGame/Track/TerrainController.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

COMPONENT(HeroController, HeroClips) {
    FIELDS(myCollider, pointCheckRay, onlyShowMenu);
    FIELDS(moveLeftRight, speedMoveLeftRight, numSpeedAct);
    FIELDS(jumpNormalHeight, speedJumpNormal, jumpPowerHeight, speedJumpPower, jumpJumperHeight,
           speedJumpJumper, jumpRocketHeight, speedJumpRocket, jumpCableHeight, speedJumpCable,
           jumpBonusHeight, speedJumpBonus, timeFallNormal, timeFallPower, timeFallJumper,
           balloonHeight, speedBalloonFly, timeFlying);
    FIELDS(bigCoinValue, Blaster, firePos, bullet, DreamlandBullet, buSpeed, mySkis, EffectSkis);
}

namespace {

constexpr float kStartClearing = 50;
constexpr float kCeilingCheckPeriod = 0.5f;

/// The lane that is sure to have a floor, on those of Tokyo's chunks where the others may not.
std::optional<int> safeLaneInTokyo(int chunk) {
    constexpr std::array kLeftIsSafe{16, 17, 49, 50, 67, 68};
    constexpr std::array kRightIsSafe{25, 26, 40, 41, 75, 76};
    if (std::ranges::count(kLeftIsSafe, chunk) > 0)
        return -1;
    if (std::ranges::count(kRightIsSafe, chunk) > 0)
        return 1;
    return std::nullopt;
}

} // namespace

void HeroController::onCreate() {
    instance = this;
    body_ = object().get<Body>();
    if (EnvironmentManager::Instance && EnvironmentManager::isIn(Environment::Underwater))
        ChangeAnimationForSea();
    else
        ChangeAnimationForForestAndCity();
}

void HeroController::onStart() {
    if (onlyShowMenu > 0)
        return;
    // The collider's own size is read before play changes it; flight doubles the width from this
    // value and later goes back to it.
    originScaleX = myCollider->localScale().x;
    originScaleY = myCollider->localScale().y;
    originPointY = myCollider->localPosition().y;
    clearObstaclesAround(position(), kStartClearing);
}

void HeroController::onFrame() {
    // The slow-down of a rise is counted in frames, which go on during a pause.
    if (onlyShowMenu > 0 || Modules::statusGame == StatusGame::stop || Time::scale() == 0)
        return;
    showBlasterButton();
    landIfGrounded();
    ReturnRunBasic();
    RunMoveHero();
    RunJumpHero();
    JumpBarrier();
    RunBackHero();
    RunFlyBalloon();
    // The track moves while the hero stands still, so its body could come to rest and fall asleep
    // under physics that still has to act on it.
    body_->wakeUp();
    // Comes after the moves so that it judges this frame's state. Ending a run sets statusGame to
    // over, and this test then keeps the same fall from ending it again.
    if (Run::isPlaying())
        checkFalls();
}

// One way only: the collider and body are destroyed, so passing 0 later does not make the model
// playable again.
void HeroController::SetupShowMenu(int indexValue) {
    onlyShowMenu = indexValue;
    if (onlyShowMenu > 0 && myCollider)
        myCollider->destroy();
    if (const auto body = object().get<Body>(); onlyShowMenu > 0 && body) {
        body->setEnabled(false);
        body->destroy();
    }
    if (const auto shadow = object().get<ShadowFixed>(); onlyShowMenu > 1 && shadow)
        shadow->destroy();
}

void HeroController::ChangeAnimationForSea() {
    useSeaClips();
    // On the bonus road only the set of clips changes; the clip now playing is left alone.
    if (overBonusRoad)
        return;
    CallAniNew(NormalRun_Sea, TypeAniRun::runNormal, true, 1, Modules::moreSpeedAni,
               Modules::maxSpeedAni);
}

void HeroController::ReStart() {
    Modules::GetLastTerrainRunIndex();
    if (onlyShowMenu > 0)
        return;
    CameraController::instance->objectFollow = object();
    CameraController::instance->ResetTimeFollow();
    ResetStatus();
    ResetDown(false, false);
    handleJumpSkisWall = Wall::None;
    addMoreMove = Move::None;
    // Undoes the pause that ColliderWithBarrier put on the slope tween.
    tweenTunnelSlope.resume();
    SetCharacterPosition();
    laySafetyRoad();
    overBonusRoad = checkFalling = fallingAfterTrampoline = false;
    SetRigibodyNormal();
    AddForceHero(kFallPush);
    statusHero = StatusHero::run;
    typeAniRun = TypeAniRun::runNormal;
    playRunClip();
    // Drops timers left from before, a pending revive popup among them. Without this a second
    // restart would leave two ceiling checks repeating side by side.
    cancelInvokes();
    invoke(&HeroController::UpdateFarEnemy, Modules::timeFarEnemy);
    invokeRepeating(&HeroController::CheckCeintBlock, kCeilingCheckPeriod, kCeilingCheckPeriod);
    if (EnemyController::instance)
        EnemyController::instance->ReStart(false);
}

// The first rule that fits wins, and the old lane is read before placeInLane overwrites it. A hero
// last in lane 1 that restarts on Tokyo chunk 16 is put in lane -1 at height 0, while on a chunk
// in neither list the tunnel rule is tried next.
void HeroController::SetCharacterPosition() {
    const int lane = std::clamp(numberLaneOld, -1, 1);
    const auto safeLane = EnvironmentManager::isIn(Environment::Tokyo)
                              ? safeLaneInTokyo(Modules::lastTerrain)
                              : std::nullopt;
    // The request for the left lane is used up here, so it holds for one restart.
    if (std::exchange(spawnLeft, false))
        placeInLane(-1, 0);
    else if (EnvironmentManager::isIn(Environment::Underwater))
        placeInLane(lane, position().y);
    else if (safeLane)
        placeInLane(*safeLane, 0);
    else if (Modules::isTunnel)
        placeInLane(0, position().y);
    else
        placeInLane(lane, 0);
}

// Both lane numbers and the bounce-back point change together, so a bounce right after this
// returns to the same lane. With a spacing of 5, lane -1 gives x = -5.
void HeroController::placeInLane(int lane, float height) {
    numberLaneOld = numberLaneNew = lane;
    oldPointBefore = {laneSpot(lane).x, height, 0};
    body_->teleport(oldPointBefore);
}

void HeroController::ResetStatus() {
    mesStartMove = mesStartJump = mesStartBack = jumpStartslop = false;
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
}

void HeroController::laySafetyRoad() {
    using enum Environment;
    constexpr float kOverTheClouds = 2, kElsewhere = 0.5f;
    if (!EnvironmentManager::isIn(Underwater, Tokyo, CandyLand))
        start(ShowfullRoad(EnvironmentManager::isIn(SteamPunk) ? kOverTheClouds : kElsewhere));
}

Routine HeroController::ShowfullRoad(float delay) {
    TerrainController::instance->setFullRoad(true);
    co_await waitSeconds(delay);
    TerrainController::instance->setFullRoad(false);
}

void HeroController::ReturnRunBasic() {
    // A one-shot clip has to play out before the hero goes back to running.
    if (Run::isPlaying() && !CheckAniRunBasic() && !isClipPlaying())
        SetReturnRunBasic(true);
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    // ResetDown comes first because it also acts on a slide, whatever the other tests say.
    if (ResetDown(true, true) || overBonusRoad || (autoReturn && !CheckAniAllowReturnRun()))
        return;
    statusHero = StatusHero::run;
    if (mesAniRunNow == TypeAniRun::callSkis) {
        playRunClip();
        restoreTrackSpeed();
        return;
    }
    if (typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet)
        Run::setShown(skisHide, true);
    if (Modules::useBlaster)
        playBlasterClip();
    else
        playRunClip();
    AutoControlLast();
}

void HeroController::SetAniFalling() {
    playFallClip();
    statusHero = StatusHero::fall;
}

// A floor, not a reset: 0.4 becomes 1, while a flight's 1.5 stays.
void HeroController::restoreTrackSpeed() {
    Modules::speedAddMoreUse = std::max(Modules::speedAddMoreUse, 1.0f);
}
