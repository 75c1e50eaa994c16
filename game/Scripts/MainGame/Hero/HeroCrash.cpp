// Bounce-backs, crashes, and the way to the revive popup.

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/Particles.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/MainGame/Popups/MessageSaveMe.h"
#include "game/Scripts/MainGame/RunLayers.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/Clearing.h"
#include "game/Scripts/MultiPlayer/Race/MultiplayerGameManager.h"
#include "game/Scripts/MultiPlayer/Rooms/NetworkMagnager.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

// The barriers are gathered where the hero struck. If a bounce is already running, HandleBackHero
// leaves its speed and time alone, but the list and the wall are still renewed.
void HeroController::bounceOff(Wall wall) {
    GetCollWhenBack();
    HandleBackHero();
    wallHit_ = wall;
}

void HeroController::GetCollWhenBack() {
    constexpr float kReach = 15;
    listCollCheck.clear();
    engine::physics().overlapSphere(position(), kReach,
                                    engine::LayerMask::only(RunLayers::kBarrier),
                                    [&](Collider& each) { listCollCheck.emplace_back(each); });
}

// Drops a lane change under way and aims back at oldPointBefore. A second call during a bounce
// does nothing, so the time left is not extended.
void HeroController::HandleBackHero() {
    constexpr float kBounceSeconds = 0.1f;
    if (mesStartBack)
        return;
    RemoveForceHero(true);
    numberLaneNew = numberLaneOld;
    body_->isKinematic = false;
    // Gravity stays off while the run is live, so a bounce keeps its height. It is on if the run
    // had already ended, as after endByFalling.
    body_->useGravity = Run::isOver();
    mesStartBack = doneMoveLeftRight = stopMoveLeftRight = true;
    doneBackHero = mesStartMove = false;
    // Whatever the distance, the way back takes the same time: from x = -2 to x = -5 is 3 units in
    // 0.1 s, a speed of 30.
    speedBack_ = std::abs(oldPointBefore.x - position().x) / kBounceSeconds;
    timeBack_ = kBounceSeconds;
}

void HeroController::RunBackHero() {
    if (Modules::statusGame == StatusGame::flyScene)
        mesStartBack = false;
    if (!mesStartBack)
        return;
    // The list was filled when the bounce began, so a barrier in it may have been removed since;
    // hence the test for live ones.
    const auto holdsHero = [&](Ref<Collider> each) {
        return each && each->isLive() && each->bounds().contains(position());
    };
    // If the hero's centre is inside a barrier, the bounce cannot save it and counts as a crash.
    // After a crash the run is over, so this does not fire again.
    if (Run::isPlaying() && std::ranges::any_of(listCollCheck, holdsHero))
        crashOrLoseBoard(TypeFalling::backScene);
    // Only x is led back; the height is whatever the hero has now.
    const Vec3 back{oldPointBefore.x, position().y, 0};
    body_->movePosition(moveTowards(position(), back, speedBack_ * Time::delta()));
    timeBack_ -= Time::delta();
    // The end is set by time, not by arrival; SetDoneBackHero then puts the hero exactly on the
    // old x, unless it is in transit or aloft.
    if (timeBack_ <= 0)
        SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    restoreTrackSpeed();
    mesStartBack = false;
    doneBackHero = true;
    handleJumpSkisWall = wallHit_ = Wall::None;
    listCollCheck.clear();
    // The flags above are cleared in any case, but in these states the position and the body's
    // forces are left as they are.
    if (Run::isInTransit() || Run::isAloft())
        return;
    body_->teleport({oldPointBefore.x, position().y, 0});
    // A rise that goes on against gravity would never reach its top.
    if (std::exchange(mesStartJump, false))
        checkFalling = true;
    SetRigibodyNormal();
    AddForceHero(kFallPush);
}

void HeroController::crashOrLoseBoard(TypeFalling typeDie) {
    if (Modules::useShield)
        RebornSkis();
    else
        ColliderWithBarrier(typeDie);
}

void HeroController::RebornSkis() {
    Modules::parSkisCollider->setPosition(position());
    Modules::parSkisCollider->getBelow<Particles>()->play();
    Modules::PlayAudioClipFree(Modules::audioParColSkis);
    // The hero runs on from this very spot, so what it struck must be out of the way.
    clearTrackAround(position());
    loseBoard();
}

void HeroController::loseBoard() {
    RemoveProgress(TypeItems::shield);
    Modules::distanceEnemy = 1;
    statusHero = StatusHero::run;
}

// The order of the tests matters. On the bonus road a drop below -5 ends only that road.
// Elsewhere, y = -2 at x = 0 passes the abyss and edge tests and counts as a pit, while y = -31 or
// x = 11 ends the run at once, with the popup shown without delay.
void HeroController::checkFalls() {
    using enum Environment;
    constexpr float kOffBonusRoad = -5, kAbyss = -30, kEdge = 10, kInPit = -1.3f;
    const Vec3 place = position();
    if (Modules::useBonus && place.y < kOffBonusRoad) {
        SetDownBonusRoad(BonusEnd::Fell);
    } else if (place.y < kAbyss || std::abs(place.x) > kEdge) {
        endByFalling();
        playOnce(aniDieBack, TypeAniRun::dieFront, 2);
        ShowBoxSaveMe();
    } else if (place.y < kInPit && !Modules::useBonus && !Modules::isTunnel) {
        // The hero has sunk by at least 1.3 here, so adding that back gives roughly the road's
        // height: y = -1.4 puts the rim at -0.1.
        if (EnvironmentManager::isIn(Underwater, Tokyo, CandyLand))
            return watchFallFromTheRim(place - kInPit * engine::kUp);
        // The run has to be over before ColliderWithBarrier, so that HandleBackHero turns gravity
        // on and the hero goes on sinking.
        endByFalling();
        // A board does not save the hero from a pit: it is taken off, and the crash follows
        // without asking crashOrLoseBoard.
        if (Modules::useShield)
            RemoveSkisItem(true);
        ColliderWithBarrier(TypeFalling::back);
    }
}

/// Where no pit ends the run, the hero falls on through the gap, far below the road. The camera
/// stays at the rim that the hero went over and sees it drop away, rather than sink after it
/// through the road. The hero's restart brings the camera back.
void HeroController::watchFallFromTheRim(Vec3 rim) {
    CameraController& camera = *CameraController::instance;
    if (!fallWatch_)
        fallWatch_ = Object::create("FallWatch");
    // checkFalls comes here on each frame of the fall, and the rim must stay where the first of
    // them put it.
    if (camera.objectFollow == fallWatch_)
        return;
    fallWatch_->setPosition(rim);
    camera.objectFollow = fallWatch_;
}

/// A view match ends with no verdict here, and the room is left so that the other player wins.
void HeroController::endByFalling() {
    // Read and cleared in one step, so ShowBoxSaveMe, which runs later, no longer takes its
    // viewing branches.
    const bool wasViewing = std::exchange(Modules::startViewOnline, false);
    if (const Ref<NetworkMagnager> rooms = NetworkMagnager::find()) {
        rooms->ResetRoom();
        if (wasViewing)
            rooms->CancelRoom();
    }
    Modules::statusGame = StatusGame::over;
}

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
    if (Modules::statusGame == StatusGame::stop)
        return;
    // A crash on the bonus road costs that road, not the run.
    if (Modules::useBonus)
        return SetDownBonusRoad(BonusEnd::Crashed);
    tweenTunnelSlope.pause();
    mesStartJump = jumpStartslop = false;
    doneJumpHero = true;
    SetBackObjectFollow();
    HandleBackHero();
    // Must come before the popup is scheduled below, or it would cancel that as well.
    cancelInvokes();
    Modules::useBlaster = false;
    Modules::statusGame = StatusGame::over;
    invoke(&HeroController::ShowBoxSaveMe, playCrash(typeDie));
}

/// Returns the seconds until the revive popup.
float HeroController::playCrash(TypeFalling typeDie) {
    constexpr float kSeaSpeed = 2, kCloseLag = 0.01f;
    const auto fall = [&](StatusHero status, const Clip& crash, TypeAniRun kind, float speed) {
        // Underwater the kind and speed are replaced, but not the clip or the delay: a crash of
        // type back still plays aniDieBack and returns 1, at speed 2 instead of 0.5.
        const bool isSwimming = EnvironmentManager::isIn(Environment::Underwater);
        statusHero = status;
        playOnce(crash, isSwimming ? TypeAniRun::dieFront : kind, isSwimming ? kSeaSpeed : speed);
    };
    switch (typeDie) {
    case TypeFalling::front:
        fall(StatusHero::fallA, aniDieFront, TypeAniRun::dieFront, 0.5f);
        return 1;
    case TypeFalling::back:
        fall(StatusHero::fallA, aniDieBack, TypeAniRun::dieBack, 0.5f);
        return 1;
    case TypeFalling::backScene:
        fall(StatusHero::fallB, aniDieBackScene, TypeAniRun::dieBackScene, 1);
        CameraController::instance->timeFollow = kCloseLag;
        return 2;
    case TypeFalling::policeCatch:
        break;
    }
    statusHero = StatusHero::fallC;
    playOnce(aniDieFront, TypeAniRun::dieCatch, 0.2f);
    Modules::distanceEnemy = 0;
    return 0.1f;
}

// Reached directly or by a timer, so the state is tested again here. A viewer leaves the room and
// gets no popup, and a run that is no longer over gets none either.
void HeroController::ShowBoxSaveMe() {
    if (PageMainGame::Instance)
        PageMainGame::Instance->ButtonStopRecord();
    if (Modules::startViewOnline && NetworkMagnager::find())
        return NetworkMagnager::find()->CancelRoom();
    if (Modules::startViewOnline || !Run::isOver())
        return;
    if (Modules::isMultiPlayer)
        MultiplayerGameManager::instance->UpdateLife();
    Object& box = *Modules::mesSaveMeBox;
    box.setActive(true);
    box.get<Animator>()->setTrigger("TriOpen");
    box.get<MessageSaveMe>()->StartShowMessage();
}

// With the status at stop, onFrame does nothing and ColliderWithBarrier ignores hits. The
// cancelled timers come back with ReStart.
void HeroController::SetStopGame() {
    if (PageMainGame::Instance)
        PageMainGame::Instance->ButtonStopRecord();
    SetRigibodyNormal();
    standIdle();
    statusHero = StatusHero::fallB;
    Modules::statusGame = StatusGame::stop;
    cancelInvokes();
}

void HeroController::standIdle() {
    CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, 1);
}
