// What the hero makes of the things it meets.

#include "engine/physics/Collider.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Hero/PlaySparksSkis.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/TerrainController.h"

namespace {

void enterTunnel() {
    constexpr float kTunnelLag = 0.01f;
    Modules::isTunnel = true;
    CameraController::instance->timeFollow = kTunnelLag;
}

/// Whether the point is so far below an obstacle's top that it was run into, not landed on.
bool isWellBelowTop(Vec3 point, const Object& obstacle) {
    // An obstacle at height 1 with a scale of 4 has its top at 3, so a point below 1.5 counts as
    // run into. Halving the scale takes the obstacle to be one unit high before scaling and
    // centred on its position.
    constexpr float kLedge = 1.5f;
    return point.y < obstacle.localScale().y / 2 + obstacle.position().y - kLedge;
}

} // namespace

// Settles which side was hit, lets the barrier's kind overrule that, and treats what is still a
// bottom contact as ground. The order matters, since meetGround depends on the final typeCollider.
void HeroController::onContactBegin(const engine::Contact& contact) {
    Object& other = contact.other->object();
    // The balloon's flight is let through because its landing is found by a contact. In other
    // states the object is only remembered.
    if (!Run::isPlaying() && Modules::statusGame != StatusGame::flyScene) {
        checkEnterExitCol = other;
        return;
    }
    doneJumpHero = true;
    // Clearing the kind lets CheckAniAllowJump accept a new jump after touching down. A wall run
    // keeps its kind.
    if (Run::isPlaying() && handleJumpSkisWall == Wall::None)
        mesAniRunNow = TypeAniRun::none;
    if (other.tag == "TunnelUpperSlope")
        return climbTunnelSlope();
    if (other.tag == "TunnelDownSlope")
        enterTunnel();
    spawnLeft |= other.tag == "SpawnLeft";

    const auto barrier = other.get<BarrierInformation>();
    typeCollider = sideOf(contact, barrier);
    if (barrier)
        meetBarrier(*barrier);
    if (typeCollider == TypeCollider::bottom)
        meetGround(other);
}

// Height decides first: a point below the feet line is ground, unless it lies well below the top
// of a barrier that is no ramp. The line is -0.4 in the collider's own space and -0.1 in a slide,
// so a point at -0.3 counts as feet only while sliding.
TypeCollider HeroController::sideOf(const engine::Contact& contact,
                                    Ref<BarrierInformation> barrier) const {
    constexpr float kFeet = -0.4f, kFeetInSlide = -0.1f, kRampReach = 1.5f;
    const Object& other = contact.other->object();
    const bool isRamp = barrier && barrier->typeBarrier == TypeBarrier::neverFall;
    if (myCollider->toLocal(contact.point).y < (isDown ? kFeetInSlide : kFeet))
        return barrier && !isRamp && isWellBelowTop(contact.point, other) ? TypeCollider::front
                                                                          : TypeCollider::bottom;
    // An obstacle whose centre is already behind the hero cannot be a frontal hit, so a late touch
    // counts as ground.
    const bool isPassed = contact.otherCenter.z < position().z;
    const bool isInLane = std::abs(other.position().x - oldPointBefore.x) < kRampReach;
    return isPassed || (isRamp && isInLane) ? TypeCollider::bottom : TypeCollider::front;
}

void HeroController::meetBarrier(const BarrierInformation& barrier) {
    using enum TypeBarrier;
    // These two kinds count as a frontal hit wherever they were touched, even from above.
    if (barrier.typeBarrier == alwaysFall || barrier.typeBarrier == Die)
        typeCollider = TypeCollider::front;
    // Worked out before the wall and slowing kinds change typeCollider, so it still goes by the
    // side that was touched.
    const bool isRamp =
        barrier.typeBarrier == neverFall && !barrier.isBogy && typeCollider != TypeCollider::front;
    if (barrier.typeBarrier == slowSpeed)
        typeCollider = TypeCollider::slower;
    else if (barrier.isWall())
        typeCollider = barrier.isWallLeft ? TypeCollider::left : TypeCollider::right;
    if (!Run::isPlaying())
        return;
    if (isRamp)
        climbRamp();
    // While aloft the hero takes no hits, though the ramp above has been dealt with by then.
    if (Run::isAloft())
        return;
    switch (typeCollider) {
    case TypeCollider::left:
        return meetSide(Wall::Left, barrier);
    case TypeCollider::right:
        return meetSide(Wall::Right, barrier);
    case TypeCollider::front:
        return meetFront(barrier);
    case TypeCollider::slower:
        return ColliderObjectSlowSpeed();
    default:
        return;
    }
}

void HeroController::meetGround(Object& ground) {
    // Stored even when the hero is not falling, because onContactEnd reacts only to leaving this
    // object.
    checkEnterExitCol = ground;
    if (!checkFalling || Run::isAloft())
        return;
    if (Run::isPlaying())
        land();
    else if (mesAniRunNow == TypeAniRun::balloonDriver)
        leaveBalloon(ground);
}

// While the hero is being thrown back, touching the same side again is ignored and the other side
// is a crash. During a wall run further side hits do nothing. A board on a barrier that supports
// it starts a wall run, with no slowing.
void HeroController::meetSide(Wall wall, const BarrierInformation& barrier) {
    if (mesStartBack) {
        // Two obstacles end to end meet the hero at once, which is one hit and not a second one.
        if (wall != wallHit_)
            crashOrLoseBoard(TypeFalling::backScene);
        return;
    }
    if (handleJumpSkisWall != Wall::None)
        return;
    if (barrier.supportSkis && Modules::useShield)
        return beginWallRun(wall);
    ColliderObjectSlowSpeed();
    bounceOff(wall);
}

// The board takes the blow for any barrier but Die. Against Die it is removed first, and the hero
// crashes all the same.
void HeroController::meetFront(const BarrierInformation& barrier) {
    if (Modules::useShield && barrier.typeBarrier != TypeBarrier::Die)
        return RebornSkis();
    Modules::PlayAudioClipFree(Modules::audioColliderDie);
    if (Modules::useShield)
        RemoveSkisItem(true);
    ColliderWithBarrier(barrier.typeFalling);
}

void HeroController::beginWallRun(Wall wall) {
    using enum TypeAniRun;
    const bool isLeft = wall == Wall::Left;
    handleJumpSkisWall = wall;
    if (Modules::useMagnet)
        playOnce(isLeft ? aniLeftSkisWallMagnet : aniRightSkisWallMagnet,
                 isLeft ? wallLeftSkisMagnet : wallRightSkisMagnet);
    else
        playOnce(isLeft ? aniLeftSkisWall : aniRightSkisWall,
                 isLeft ? wallLeftSkis : wallRightSkis);
    // The hero may have no board object, or a board without sparks.
    if (const auto sparks = skisNow ? skisNow->get<PlaySparksSkis>() : nullptr)
        sparks->PlayParticle(isLeft);
    doneMoveLeftRight = stopMoveLeftRight = true;
}

void HeroController::ColliderObjectSlowSpeed() {
    if (!Run::isPlaying() || Run::isInTutorial())
        return;
    // Compares the old value and lowers it in either case. From 2 the hero stalls and the value
    // becomes 1; the next hit finds 1 and costs the board, or without one ends in policeCatch.
    if (Modules::distanceEnemy-- != 1) {
        if (!Run::isAloft())
            stall();
    } else if (Modules::useShield) {
        loseBoard();
    } else {
        ColliderWithBarrier(TypeFalling::policeCatch);
    }
    Modules::PlayAudioClipFree(Modules::audioCollider);
}

void HeroController::stall() {
    Modules::speedAddMoreUse = Modules::speedSlowCollider;
    // The slowdown is set at once, and the distance is looked at again after timeFarEnemy.
    invoke(&HeroController::UpdateFarEnemy, Modules::timeFarEnemy);
}

void HeroController::UpdateFarEnemy() {
    constexpr int kFar = 2;
    // Only lowers the distance: 3 becomes 2, while 1 stays 1.
    Modules::distanceEnemy = std::min(Modules::distanceEnemy, kFar);
}

// Notices the hero running off an edge. Contacts lost through a move, a jump or a throw back are
// left out, as those handle the body themselves.
void HeroController::onContactEnd(Collider& other) {
    if (!Run::isPlaying() || checkEnterExitCol != other.object() || mesStartMove || mesStartJump ||
        mesStartBack || jumpStartslop)
        return;
    SetRigibodyNormal();
    AddForceHero(kFallPush);
    // The push down has been given by now, so a small step is followed without a falling clip. A
    // real drop sets checkFalling, which lets meetGround land the hero.
    if (isDown || CheckNearGround(kGroundReach))
        return;
    checkFalling = true;
    SetAniFalling();
    CameraController::instance->ResetTimeFollow();
}

void HeroController::onTriggerEnter(Collider& other) {
    if (!Run::isPlaying())
        return;
    const std::string& tag = other.object().tag;
    // Jumping and sliding stay barred until onTriggerExit sees the hero leave the trigger.
    if (tag == "JumpTrigger")
        allowJump = allowDown = false;
    else if (tag == "TunnelEntry" || tag == "TunnelExit")
        enterTunnel();
    else if (tag == "Door")
        TerrainController::instance->showSkyOf(1);
    // Checked apart from the tags, so a tagged object can be a pickup as well.
    if (const auto item = other.object().get<ItemInformation>())
        takePickup(*item);
}

// Works in any game state, unlike onTriggerEnter, so leaving a trigger after play has stopped
// still gives back jumping and ends the tunnel.
void HeroController::onTriggerExit(Collider& other) {
    if (other.object().tag == "JumpTrigger")
        allowJump = allowDown = true;
    else if (other.object().tag == "TunnelExit")
        Modules::isTunnel = false;
}
