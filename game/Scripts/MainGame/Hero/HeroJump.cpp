// Everything that lifts the hero: jumps, take-offs, ramps and the slope out of a tunnel.

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/RunLayers.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

namespace {

// The climb's divisor grows by this on each call, from 1 to 1.5 in 50 calls, so a long climb ends
// at two thirds of its first speed.
constexpr float kSlowDownPerFrame = 0.01f;
constexpr float kMostSlowDown = 1.5f;
constexpr float kFlightLag = 0.02f; ///< The camera's, for each unit of height.
constexpr float kTrampolineLag = 0.012f;

/// Counts one more frame of a hang, and tells whether it goes on.
bool hangs(float& count, float limit) {
    // The caller owns the count, and it is not reset here. With a limit of 0.05 and frames of 0.02
    // the hang lasts three frames, and the fourth call returns false. A count already at its limit
    // gives no hang.
    if (count >= limit)
        return false;
    count += Time::delta();
    return true;
}

} // namespace

void HeroController::MoveUp(bool checkMoreMove) {
    if (!Run::isPlaying())
        return;
    if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump() || !allowJump)
        return keepForLater(Move::Up, checkMoreMove);
    advanceGuide(Move::Up);
    Modules::PlayAudioClipFree(Modules::audioSwipeUp);
    JumpHero();
    playJumpClip();
    statusHero = StatusHero::jump;
}

// Clears what a slide, a fall, a ramp or a tunnel slope left behind, then sets the target that
// RunJumpHero climbs to frame by frame.
void HeroController::JumpHero() {
    CameraController& camera = *CameraController::instance;
    camera.objectFollow = object();
    RemoveForceHero(true);
    ResetDown(false, false);
    tweenTunnelSlope.kill();
    // A slope tween left alive would keep moving the hero and call SetFallJumpHero in the middle
    // of the jump.
    checkFalling = fallingAfterTrampoline = jumpStartslop = false;
    // During a lane change or a jump the earlier point stays, because the hero is not standing in
    // its lane.
    if (!mesStartMove && !mesStartJump && !mesStartBack)
        oldPointBefore = laneSpot(numberLaneOld);
    // The hang counts only grow, and climbRamp leaves one full, so each jump has to start them
    // afresh.
    countTimeFallNormal = countTimeFallPower = countTimeFallJumper = 0;
    aimJump();
    // This must follow ResetDown, which can turn gravity back on when it ends a slide.
    doneJumpHero = body_->useGravity = false;
    mesStartJump = true;
    addMoreMove = Move::None;
    timeBeginJump = 1;
    camera.timeFollow = Run::isAloft() ? timeLerpJump * position().y : timeLerpJump;
}

// The first matching branch wins, so a flight takes priority over sneakers. Flights and the
// trampoline aim at a fixed height, while the last two branches add to the present one: from
// height 2, a jump of 3 aims at 5.
void HeroController::aimJump() {
    const auto aim = [&](float height, float speed, float lag, bool isKinematic) {
        maxHeightJump = height;
        speedJump = numSpeedAct * speed;
        timeLerpJump = lag;
        body_->isKinematic = isKinematic;
    };
    if (isClimbingToBonus()) {
        aim(jumpBonusHeight, speedJumpBonus, kFlightLag, true);
        beginBonusClimb();
    } else if (Modules::useTrampoline) {
        aim(jumpJumperHeight, speedJumpJumper, kTrampolineLag, false);
        Modules::PlayAudioClipFree(Modules::audioTrapoline);
    } else if (Modules::useRocket) {
        aim(jumpRocketHeight, speedJumpRocket, kFlightLag, true);
        Modules::PlayAudioClipFree(Modules::audioRocket);
    } else if (Modules::useCable) {
        aim(jumpCableHeight, speedJumpCable, kFlightLag, true);
        Modules::PlayAudioClipFree(Modules::audioCable);
    } else if (Modules::usePower && hasRoomForSneakers()) {
        // Under a low ceiling the sneakers are passed over and the hero makes a normal jump.
        aim(position().y + jumpPowerHeight, speedJumpPower, 1, false);
    } else {
        aim(position().y + jumpNormalHeight, speedJumpNormal, 1, false);
    }
}

bool HeroController::hasRoomForSneakers() const {
    constexpr float kHeadroom = 3.6f;
    const auto ceiling = castRay(engine::kUp);
    // No ceiling means room enough. From height 0 with a power jump of 6, the ceiling must be
    // higher than 9.6.
    return !ceiling || ceiling->point.y > position().y + jumpPowerHeight + kHeadroom;
}

void HeroController::RunJumpHero() {
    if (Modules::statusGame == StatusGame::flyScene)
        mesStartJump = false;
    if (!mesStartJump)
        return;
    timeBeginJump = std::min(timeBeginJump + kSlowDownPerFrame, kMostSlowDown);
    // At the top mesStartJump stays set while the hero hangs, so SetFallJumpHero is called again
    // each time this runs. That is how the hang gets counted.
    if (riseToward(maxHeightJump, speedJump / timeBeginJump) >= maxHeightJump) {
        SetFallJumpHero();
    } else if (Run::isAloft()) {
        CameraController::instance->timeFollow = timeLerpJump * position().y;
        CameraController::instance->levelOut();
    }
}

float HeroController::riseToward(float height, float speed) {
    // The target keeps x, so a lane change can go on during the climb, but it draws z back to 0.
    // The step stops at the target and never overshoots it.
    const Vec3 next = moveTowards(position(), {position().x, height, 0}, speed * Time::delta());
    body_->movePosition(next);
    return next.y;
}

void HeroController::SetFallJumpHero() {
    // The side is cleared before the bounce, so the same wall is not answered twice.
    if (handleJumpSkisWall != Wall::None)
        return bounceOff(std::exchange(handleJumpSkisWall, Wall::None));
    restoreTrackSpeed();
    if (!keepsHanging())
        beginFall();
}

// Tells whether the hero stays at the top for another frame. The checks that come first have no
// time limit of their own; they hold while a slot, a tunnel or the wait for the bonus road does.
bool HeroController::keepsHanging() {
    if (hasSlot(TypeItems::jetpack) || hasSlot(TypeItems::hoverbike))
        return true;
    // Coming down over a tunnel would pass through its roof: a lift that runs out there ends
    // past it.
    if (Run::isAloft() && Modules::isTunnel)
        return true;
    if (isClimbingToBonus())
        return waitsForBonusRoad() || hangs(countTimeFallNormal, timeFallNormal);
    // When this hang runs out, control drops to the normal one below, so the two add up: 0.2
    // seconds for the sneakers and 0.1 normal give about 0.3.
    if (Modules::useTrampoline ? hangs(countTimeFallJumper, timeFallJumper)
                               : Modules::usePower && hangs(countTimeFallPower, timeFallPower))
        return true;
    return hangs(countTimeFallNormal, timeFallNormal);
}

void HeroController::beginFall() {
    constexpr float kLagAfterTrampoline = 0.1f;
    mesStartJump = jumpStartslop = false;
    checkFalling = true;
    // The flights made the body kinematic, so physics has to take over before the push.
    SetRigibodyNormal();
    oldPointBefore = laneSpot(numberLaneOld);
    AddForceHero(kFallPush);
    if (Modules::useTrampoline) {
        fallingAfterTrampoline = true;
        RemoveJumperItem(true);
        CameraController::instance->timeFollow = kLagAfterTrampoline;
        UseSkis();
    } else if (Run::isCruising()) {
        Modules::useRocket ? RemoveRocketItem(true) : RemoveCableItem(true);
        CameraController::instance->ResetTimeFollow();
    }
}

// Sets up a climb that JumpBarrier carries out, not RunJumpHero. The height is absolute, and
// doneJumpHero is set so that the player can still jump off the ramp.
void HeroController::climbRamp() {
    constexpr float kCityLift = 9, kLift = 5;
    if (checkFalling)
        land();
    RemoveForceHero(true);
    body_->isKinematic = body_->useGravity = false;
    maxHeightJump = EnvironmentManager::isIn(Environment::City) ? kCityLift : kLift;
    countTimeFallNormal = timeFallNormal; // There is no hang at the top.
    timeLerpJump = 1;
    doneJumpHero = jumpStartslop = true;
}

void HeroController::JumpBarrier() {
    constexpr float kClimbSpeed = 20, kArrival = 0.01f;
    // The arrival margin ends the climb within a hundredth of the top. The fall that follows
    // clears jumpStartslop and so stops these steps.
    if (jumpStartslop &&
        riseToward(maxHeightJump, Modules::speedGame * kClimbSpeed) > maxHeightJump - kArrival)
        SetFallJumpHero();
}

void HeroController::climbTunnelSlope() {
    constexpr float kTop = 0.5f, kSecondsAtSpeedOne = 1.165f;
    // Later calls on the same slope must not restart the tween, and a jump in progress takes
    // precedence.
    if (tweenTunnelSlope.isAlive() || mesStartJump)
        return;
    // The time shrinks as the run speeds up: at speedGame 2 the rise takes about 0.58 seconds.
    tweenTunnelSlope =
        engine::Tween::moveY(this, object(), kTop, kSecondsAtSpeedOne / Modules::speedGame)
            .ease(engine::Ease::Linear)
            .onComplete([this] { SetFallJumpHero(); });
    if (checkFalling)
        land();
}
