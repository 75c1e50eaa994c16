// Lane changes, and the move that waits its turn.

#include "engine/physics/Body.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/RunQueries.h"

void HeroController::changeLane(Move move, bool checkMoreMove) {
    if (!Run::isPlaying())
        return;
    if (!doneBackHero || !doneMoveLeftRight)
        return keepForLater(move, checkMoreMove);
    const bool toLeft = move == Move::Left;
    // Lanes are -1, 0 and 1, so this is a step off the track's edge. Outside the cases below it is
    // allowed to start, toward lane -2 or 2.
    const bool isOutward = toLeft ? numberLaneOld < 0 : numberLaneOld > 0;
    if (isOutward && (Modules::isTutorialPending() || Modules::useBonus || Run::isAloft()))
        return;
    advanceGuide(move);
    Modules::PlayAudioClipFree(Modules::audioSwipeMove);
    MoveHero(toLeft);
    if ((doneJumpHero || Run::isAloft()) && !checkFalling)
        playSideClip(toLeft);
}

void HeroController::MoveHero(bool moveLeft) {
    // After contact with a wall the target goes back to the lane the hero came from, and another
    // move toward that same wall is refused.
    if (handleJumpSkisWall != Wall::None)
        numberLaneNew = numberLaneOld;
    if (handleJumpSkisWall == (moveLeft ? Wall::Left : Wall::Right))
        return;
    ResetDown(false, false);
    speedMove = numSpeedAct * speedMoveLeftRight;
    CameraController::instance->ResetTimeFollow();
    oldPointBefore = laneSpot(numberLaneOld);
    body_->isKinematic = body_->useGravity = false;
    // Gravity is off during the move, so a falling hero needs this push to keep going down.
    if (checkFalling && !Run::isAloft())
        AddForceHero(kFallPush);
    doneMoveLeftRight = stopMoveLeftRight = false;
    mesStartMove = true;
    sightCheckMove = moveLeft ? -1 : 1;
    numberLaneNew = numberLaneOld + sightCheckMove;
    addMoreMove = Move::None;
}

void HeroController::RunMoveHero() {
    if (Run::isInTransit())
        mesStartMove = false;
    if (!mesStartMove || stopMoveLeftRight)
        return;
    const Vec3 target = laneSpot(numberLaneNew);
    const Vec3 next = moveTowards(position(), target, speedMove * Time::delta());
    body_->movePosition(next);
    // The product turns zero or negative once the target is reached or passed. Going left to -2, x
    // at -1.5 gives 0.5 and the move goes on; at -2 it gives 0 and ends.
    if ((target.x - next.x) * float(sightCheckMove) <= 0)
        SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = Wall::None;
    restoreTrackSpeed();
    mesStartMove = false;
    // The flag and the lane must be up to date before AutoControlLast, or a waiting side move
    // would be stored again or checked against the wrong lane.
    doneMoveLeftRight = true;
    numberLaneOld = numberLaneNew;
    oldPointBefore = laneSpot(numberLaneNew);
    body_->movePosition(oldPointBefore);
    // SetFallingAfterAction returns early while doneJumpHero is false, as it is when falling from
    // a jump, so gravity is restored here.
    if (checkFalling)
        SetRigibodyNormal();
    SetFallingAfterAction(true, true);
    AutoControlLast();
}

void HeroController::keepForLater(Move move, bool checkMoreMove) {
    // There is one place to wait in, and a newer move replaces the older.
    if (checkMoreMove)
        addMoreMove = move;
}

void HeroController::AutoControlLast() {
    // A waiting move that would leave the track from an edge lane is not run.
    if (addMoreMove == Move::Left && numberLaneOld != -1)
        MoveLeft(true);
    else if (addMoreMove == Move::Right && numberLaneOld != 1)
        MoveRight(true);
    else if (addMoreMove == Move::Up)
        MoveUp(true);
    else if (addMoreMove == Move::Down)
        MoveDown(true);
}
