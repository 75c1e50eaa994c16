// The jetpack, the hoverbike and the trampoline. The newest ends the others.

#include "engine/physics/Body.h"
#include "engine/render/Particles.h"
#include "game/Scripts/Generals/HeroModels.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/RunQueries.h"

using enum TypeAniRun;

namespace {

void setSpeedLines(bool areOn) {
    for (const Ref<Particles>& lines : Modules::parSpeedFly->getAllBelow<Particles>())
        areOn ? lines->play() : lines->stop();
}

} // namespace

void HeroController::SetLaneFollowItem(float pointX) {
    const int x = roundToInt(pointX);
    // The item's rounded x gives the lane, with a dead zone in the middle: 1.4 rounds to 1 and
    // stays in lane 0, 1.6 rounds to 2 and gives lane 1. The hero keeps its height.
    placeInLane(x < -1 ? -1 : x > 1 ? 1 : 0, position().y);
    handleJumpSkisWall = Wall::None;
}

// The flags, clip, speed and width are all in place before the jump begins.
void HeroController::launch(TypeItems kind, float pointX) {
    constexpr float kTrampolineSpeed = 0.75f;
    SetLaneFollowItem(pointX);
    Modules::distanceEnemy = 2;
    if (kind == TypeItems::jetpack)
        SetAniAddRocket();
    else if (kind == TypeItems::hoverbike)
        SetAniAddCable();
    else
        SetAniAddJumper();
    CreateEffectItemFly(kind == TypeItems::trampoline ? kTrampolineSpeed : 1);
    JumpHero();
}

void HeroController::SetAniAddRocket() {
    stopHoverbike();
    // A second pickup during a flight renews the slot without putting on a second model.
    if (!std::exchange(Modules::useRocket, true))
        wear(Modules::itemRocket, "Rocket");
    showSlot(TypeItems::jetpack);
    cruiseAs(runRocket);
}

void HeroController::SetAniAddCable() {
    stopJetpack();
    if (!std::exchange(Modules::useCable, true))
        wear(Modules::itemCable, "Cable");
    showSlot(TypeItems::hoverbike);
    cruiseAs(runCable);
}

void HeroController::cruiseAs(TypeAniRun kind) {
    Modules::useTrampoline = false;
    // The hidden board is remembered so that SetReturnRunBasic can show it again.
    skisHide = Modules::HideModelUseItem(object(), "Skis");
    typeAniRun = kind;
    // Starts from the plain kind set above, so this must follow it and come before the clip is
    // chosen.
    setMagnetKind(Modules::useMagnet);
    playRunClip();
}

// Unlike the two cruising flights, the trampoline costs the hero its blaster and board.
void HeroController::SetAniAddJumper() {
    RemoveBlaster(false);
    if (Modules::useShield)
        RemoveSkisItem(true);
    stopJetpack();
    stopHoverbike();
    Modules::useTrampoline = true;
    typeAniRun = runJumper;
    playOnce(aniRunJumper, runJumper);
}

// Leaves speed, lines and collider alone, since another flight may be taking over; endFlight
// undoes those.
void HeroController::stopJetpack() {
    RemoveProgress(TypeItems::jetpack);
    Modules::useRocket = false;
    takeOff("Rocket");
}

void HeroController::stopHoverbike() {
    RemoveProgress(TypeItems::hoverbike);
    Modules::useCable = false;
    takeOff("Cable");
}

void HeroController::RemoveRocketItem(bool setAni) {
    stopJetpack();
    endFlight(setAni);
}

void HeroController::RemoveCableItem(bool setAni) {
    stopHoverbike();
    endFlight(setAni);
}

void HeroController::RemoveJumperItem(bool setAni) {
    Modules::useTrampoline = false;
    endFlight(setAni);
}

// Without setAni only the fall clip and status are skipped; the flight's effects are still undone.
void HeroController::endFlight(bool setAni) {
    if (setAni)
        SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::SetAniRemoveJumperRocketCable() {
    // A trampoline matches neither branch and goes straight on to the falling state.
    if (typeAniRun == runRocket || typeAniRun == runRocketMagnet)
        playOnce(aniFallRocket, fallRocket);
    else if (typeAniRun == runCable || typeAniRun == runCableMagnet)
        playOnce(aniFallCable, fallCable);
    statusHero = StatusHero::fall;
    SetAniAfterFall();
}

void HeroController::CreateEffectItemFly(float factor) {
    Modules::speedAddMoreUse = Modules::speedAddUseRocket * factor;
    setSpeedLines(true);
    // Taken from the original width, so launching again in mid-flight does not double it twice.
    setColliderWidth(originScaleX * 2);
}

void HeroController::RemoveEffectItemFly() {
    Modules::speedAddMoreUse = 1;
    setSpeedLines(false);
    setColliderWidth(originScaleX);
}

void HeroController::setColliderWidth(float width) {
    // The height is read afresh, because a slide may have changed it.
    const Vec3 scale = myCollider->localScale();
    myCollider->setLocalScale({width, scale.y, scale.z});
}
