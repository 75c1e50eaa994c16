/*
 * Hands the camera over from its Animator to code that follows the hero. A repeated check waits
 * for the run shot, then switches the Animator off and sets `mesStartFollow`, without which
 * onFrame does nothing. From then on each frame damps position and angles toward the target plus
 * an offset, except while a fixed shot clears `allowFollow`.
 */
#include "game/Scripts/MainGame/Camera/CameraController.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/RunQueries.h"

COMPONENT(CameraController, Component) {
    FIELDS(timeFollow, timeFollowSideways, originPoint, originAngle, heightBasic, heightUnder,
           numConver, heightMaxAllow);
}

namespace {

constexpr float kShotCheckPeriod = 0.1f;

} // namespace

void CameraController::onCreate() {
    instance = this;
    // Keeps the configured lag, which SetPointAngle overwrites and ResetTimeFollow brings back.
    originTimeFollow = timeFollow;
}

void CameraController::onEnable() {
    waitForRunShot();
}

void CameraController::onDisable() {
    cancelInvokes();
}

void CameraController::CallStart() {
    // Velocities left from the last run would otherwise push the camera as soon as it follows
    // again.
    deltaPoint = deltaAngle = velocityPoint = velocityRotate = velocitySideways_ = Vec3(0);
    mesStartFollow = false;
    allowFollow = true;
    object().setLocalPosition(originPoint);
    object().setLocalAngles(originAngle);
    ResetTimeFollow();
    waitForRunShot();
}

void CameraController::waitForRunShot() {
    // Both CallStart and onEnable come here; cancelling first leaves a single check pending.
    cancelInvokes();
    invoke(&CameraController::CheckDoneAnimation, kShotCheckPeriod);
}

void CameraController::CheckDoneAnimation() {
    Animator& animator = *object().get<Animator>();
    if (!animator.isInState("CameraMenuRun"))
        return waitForRunShot();
    objectFollow = Modules::mainCharacter;
    // The Animator must let go of the object before onFrame starts to move it.
    animator.setEnabled(false);
    deltaPoint = originDeltaPoint = originPoint;
    deltaAngle = originAngle;
    mesStartFollow = true;
}

// The new lag stays in force after the shot, until ResetTimeFollow.
void CameraController::SetPointAngle(Vec3 point, Vec3 angles, float timeStay, float newTimeFollow) {
    timeFollow = newTimeFollow;
    allowFollow = false;
    object().setPosition(point);
    object().setAngles(angles);
    after(timeStay, [this] { allowFollow = true; });
}

void CameraController::levelOut() {
    constexpr float kDegreesPerSecond = 70;
    Vec3 angles = object().angles();
    // At 60 frames a second this takes off about 1.17 degrees a frame and stops at level.
    angles.x = std::max(0.0f, angles.x - kDegreesPerSecond * Time::delta());
    object().setAngles(angles);
}

void CameraController::onFrame() {
    // A frame in which no time passes, as in a pause, moves nothing.
    if (!mesStartFollow || !objectFollow || !allowFollow || Time::delta() == 0)
        return;
    moveToward(objectFollow->position() + deltaPoint - engine::kUp * heightCompensation());
    const Vec3 angles = objectFollow->angles() + deltaAngle;
    object().setAngles(
        engine::smoothDamp(object().angles(), angles, velocityRotate, timeFollow, Time::delta()));
}

void CameraController::moveToward(Vec3 point) {
    const auto damp = [&](Vec3& velocity, float lag) {
        return engine::smoothDamp(object().position(), point, velocity, lag, Time::delta());
    };
    Vec3 next = damp(velocityPoint, timeFollow);
    // The sideways pass keeps a velocity of its own, since its lag may differ: with timeFollow at
    // 1 and the sideways limit at 0.25, x uses 0.25 while y and z use 1. Only its x is kept.
    next.x = damp(velocitySideways_, std::min(timeFollow, timeFollowSideways)).x;
    object().setPosition(next);
}

float CameraController::heightCompensation() const {
    if (Modules::allowUseHoverbike || Run::isAloft() || Modules::statusGame == StatusGame::flyScene)
        return 0;
    if (const auto hero = objectFollow->get<HeroController>(); hero && hero->hideMeshBonus)
        return 0;
    const float y = objectFollow->position().y;
    const float ground = y < heightBasic ? heightUnder : heightBasic;
    // With the default fields, a hero at y = 4 stands 5 above the ground of -1, so the camera is
    // lowered by 5 / 2.5 = 2 and makes 3 of the 5 units. From 15 above the ground it follows in
    // full.
    return y < ground + heightMaxAllow ? (y - ground) / numConver : 0;
}
