/*
 * Records the hero's position and status at each fixed step, and steers the chaser by an entry
 * from a few steps back. onStep fills that queue and sets the target; onFrame eases towards it and
 * picks the clip. Depth is handled apart: z follows the station, near or far, and not the recorded
 * path. ReStart has to come first, since it finds the hero and measures the offset that turns the
 * hero's places into the chaser's.
 */
#include "game/Scripts/MainGame/Chaser/EnemyController.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/Register.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/RunQueries.h"

COMPONENT(EnemyController, Component) {
    FIELDS(aniEnemy, aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart, numEditSpeed,
           timeDelayFollow, speedMoveNearFar, pointZNear, pointZFar, pointX, playAudio);
}

namespace {

// Distances 0 and 1 both count as near; from 2 on it is far.
bool isFar() {
    return Modules::distanceEnemy > 1;
}

} // namespace

void EnemyController::ReStart(bool firstStart) {
    myHero = Modules::mainCharacter->get<HeroController>();
    overGame = mesMoveNearFar = false;
    // Taking the present distance as the old one keeps the next frame from starting a station
    // change, with its sound.
    oldDistanceEnemy = Modules::distanceEnemy;
    mesRunAniNow = mesRunAniOld = StatusHero::run;
    stepHero.clear();
    // The station comes before the offset, which is measured from it. With the hero at x 2 and
    // pointX 1, the chaser stands at 3 and detalPoint.x is -1.
    SetNearFarPoint(true);
    detalPoint = myHero->object().position() - object().position();
    if (firstStart)
        CallAniNew(aniIdleStart, true, numEditSpeed);
    else
        playClipOf(StatusHero::run);
}

// Without newPointX the chaser keeps its own x, and takes only its height and depth anew.
void EnemyController::SetNearFarPoint(bool newPointX) {
    const Vec3 hero = Modules::mainCharacter->position();
    pointNewEnemy = {newPointX ? hero.x + pointX : object().position().x, hero.y,
                     isFar() ? pointZFar : pointZNear};
    object().setPosition(pointNewEnemy);
    isFar() ? HideMesh() : ShowMesh();
}

// On the bonus road this hides the children instead, so callers need not check for it.
void EnemyController::ShowMesh() {
    for (Object& child : object().children())
        child.setActive(!Modules::useBonus);
}

void EnemyController::HideMesh() {
    for (Object& child : object().children())
        child.setActive(false);
}

// A clip of length 2 at speed 0.5 gives 4; without a player or a clip the result is 0. speedAni
// must not be 0.
float EnemyController::CallAniMenu(const Asset<AnimationClip>& aniClip, float speedAni) {
    CallAniNew(aniClip, aniClip && aniClip->loops, speedAni);
    return aniEnemy && aniClip ? aniClip->length / speedAni : 0;
}

void EnemyController::CallAniNew(const Asset<AnimationClip>& aniClip, bool loopAni, float speed) {
    if (aniEnemy && aniClip && aniEnemy->isLive())
        aniEnemy->play(aniClip, speed, loopAni);
}

// A status other than these three starts nothing, so the clip under way goes on.
void EnemyController::playClipOf(StatusHero status) {
    if (status == StatusHero::run)
        CallAniNew(aniRun, true,
                   std::min(numEditSpeed + Modules::moreSpeedAni, Modules::maxSpeedAni));
    else if (status == StatusHero::jump || status == StatusHero::fall)
        CallAniNew(status == StatusHero::jump ? aniJump : aniFall, false, numEditSpeed);
}

bool EnemyController::isChasing() const {
    return myHero && Modules::statusGame != StatusGame::menu &&
           Modules::statusGame != StatusGame::start;
}

void EnemyController::onStep() {
    if (!isChasing())
        return;
    stepHero.push_back({myHero->object().position(), myHero->statusHero});
    // With a delay of 10, nine steps only fill the queue. From the tenth on, each step adds one
    // entry and takes one, so the target is where the hero was nine steps before.
    if (std::ssize(stepHero) < timeDelayFollow)
        return;
    Footstep oldest = stepHero.front();
    stepHero.erase(stepHero.begin());
    // Once the run is over, x comes from the hero's GetOldPoint, while height and status still
    // come from the queue.
    if (Run::isOver())
        oldest.place.x = myHero->GetOldPoint().x;
    pointNewEnemy = oldest.place - detalPoint;
    mesRunAniNow = oldest.status;
}

void EnemyController::onFrame() {
    constexpr float kEasePerSecond = 20;
    // Each visit of the menu brings a new hero, behind whom the chaser waits.
    if (!myHero && Modules::mainCharacter && Modules::statusGame == StatusGame::menu)
        ReStart(true);
    if (!isChasing() || Time::scale() == 0)
        return;
    // A distance of 0 starts no station change.
    if (Modules::distanceEnemy != oldDistanceEnemy && Modules::distanceEnemy != 0)
        beginStationChange();
    const Vec3 now = object().position();
    // Covers a share of the way that grows with the frame time: 0.2 of it in 0.01 s. The cap makes
    // a frame longer than 0.05 s land on the target rather than pass it.
    Vec3 place = glm::mix(now, pointNewEnemy, std::min(1.0f, kEasePerSecond * Time::delta()));
    // The mix moved z as well; it is put back because moveToStation alone decides the depth here.
    place.z = now.z;
    moveToStation(place);
    object().setPosition(place);
    if (Run::isOver() || Modules::statusGame == StatusGame::stop)
        playEnding();
    else
        copyHero();
}

void EnemyController::copyHero() {
    // It stays off the bonus road, and is back at its station afterwards.
    if (std::exchange(wasOnBonusRoad_, Modules::useBonus) != Modules::useBonus && !isFar())
        ShowMesh();
    // The exchange runs only while the run is playing, so a status that changes outside it still
    // counts as new afterwards.
    const bool isNew =
        Run::isPlaying() && std::exchange(mesRunAniOld, mesRunAniNow) != mesRunAniNow;
    // An ended clip is played again as long as its status lasts, except the fall, which is not
    // restarted.
    const bool hasEnded = aniEnemy && !aniEnemy->isPlaying() && mesRunAniNow != StatusHero::fall;
    if (isNew || hasEnded)
        playClipOf(mesRunAniNow);
}

void EnemyController::playEnding() {
    // overGame lets the ending clip start once; ReStart clears it.
    if (!std::exchange(overGame, true))
        CallAniNew(myHero->statusHero == StatusHero::fallC ? aniAttack : aniStan, false,
                   numEditSpeed);
}

void EnemyController::beginStationChange() {
    oldDistanceEnemy = Modules::distanceEnemy;
    mesMoveNearFar = true;
    if (playAudio)
        Modules::PlayAudioClipFree(isFar() ? Modules::audioPoFar : Modules::audioPoNear);
    // An approaching chaser must be visible before it moves, whereas a leaving one is hidden only
    // on arrival, in moveToStation.
    if (!isFar())
        ShowMesh();
}

void EnemyController::moveToStation(Vec3& place) {
    if (!mesMoveNearFar)
        return;
    // Reads the stored distance, as the current one may have dropped to 0 during the move, which
    // isFar would take for near.
    const bool isLeaving = oldDistanceEnemy > 1;
    const float pointFinalMove = isLeaving ? pointZFar : pointZNear;
    const float speedMove = Modules::speedGame * float(speedMoveNearFar);
    place.z = moveTowards(place.z, pointFinalMove, speedMove * Time::delta());
    // The exact comparison relies on moveTowards ending on the goal itself.
    mesMoveNearFar = place.z != pointFinalMove;
    if (!mesMoveNearFar && isLeaving)
        HideMesh();
}
