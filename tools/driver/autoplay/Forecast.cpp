/*
 * Simulates the hero a frame at a time against the solids ahead, so that moves can be tried before
 * one is played. The constructor reads the hero's present pose and surveys the colliders. after()
 * applies a move to a copy of a pose or refuses it; advance() carries a pose one frame on and
 * tells whether it survives, moving it first and then letting settle() check it against the
 * solids. Neither changes the forecast, so many plans can branch from one pose.
 */
#include "tools/driver/autoplay/Forecast.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/MainGame/Hud/PanelShowUseItem.h"
#include "game/Scripts/MainGame/RunLayers.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/TerrainController.h"

using engine::Bounds, engine::kForward, engine::kUp, engine::physics;
using Phase = Forecast::Pose::Phase;

namespace {

constexpr float kFrame = 1.0f / Time::kFramesPerSecond;
constexpr Vec3 kHeroSize{1.5f, 3.7f, 1.3f};
constexpr float kFallPush = 7, kSlidePush = 20;
/// Deeper than any floor of the track.
constexpr float kLost = -7;
/// A plan leaves this much between a landing and a jump, in case the landing comes late.
constexpr int kLandingFrames = 4;
constexpr float kRounding = 0.01f;
/// How far it keeps from both ends of what cannot be stood on.
constexpr float kMargin = 1.5f;

// Seconds added to a flight for the closing that secondsLeft() leaves out.
constexpr float kPanelClosing = 0.3f;

/// Until the power-up begins to close; 0 once it has.
float secondsLeft(const PanelShowUseItem& slot) {
    return float(slot.totalTime - slot.runTimeCool) * Time::kStep;
}

float secondsLeftInFlight() {
    const auto slot =
        PanelShowUseItem::of(Modules::useRocket ? TypeItems::jetpack : TypeItems::hoverbike);
    return slot ? secondsLeft(*slot) + kPanelClosing : 0;
}

// What is refused here gets a margin at both ends in settle() and never serves as a floor.
bool canBeStoodOn(const Collider& collider, Ref<BarrierInformation> barrier) {
    constexpr float kShortestFoothold = 3;
    if (!barrier || barrier->typeBarrier == TypeBarrier::neverFall)
        return true;
    return barrier->typeBarrier == TypeBarrier::normal && !barrier->isWall() &&
           collider.bounds().size().z > kShortestFoothold;
}

} // namespace

Forecast::Forecast(const HeroController& hero, float slideLeft)
    : hero_(hero), body_(*hero.object().get<Body>()),
      speed_(TerrainController::instance->numEditSpeed * Modules::speedGame) {
    readHero(slideLeft);
    survey();
}

void Forecast::readHero(float slideLeft) {
    now_.place = body_.position();
    now_.lane = std::clamp(hero_.numberLaneNew, -1, 1);
    // While the hero is down at least a frame is left, even if the estimate has run out, so that
    // after() refuses another slide at once.
    now_.slideLeft = hero_.isDown ? std::max(slideLeft, kFrame) : 0;
    now_.isFlying = Run::isAloft();
    now_.top = hero_.maxHeightJump;
    now_.riseSpeed = hero_.speedJump;
    now_.slowDown = hero_.timeBeginJump;
    // Falling speed counts downward, against the body's velocity.
    now_.fallSpeed = -body_.velocity.y;
    now_.hangLeft = hangTime() - hero_.countTimeFallNormal - hero_.countTimeFallPower -
                    hero_.countTimeFallJumper + (Run::isCruising() ? secondsLeftInFlight() : 0);
    if (hero_.mesStartJump)
        now_.phase = now_.place.y < now_.top ? Phase::Rising : Phase::Hanging;
    else if (!body_.ground() && !hero_.jumpStartslop)
        now_.phase = Phase::Falling;
}

void Forecast::survey() {
    constexpr float kFastest = 2.2f, kRoadSide = 7.5f, kLowest = -12, kHighest = 26;
    const float trackStep = TerrainController::instance->speed() * kFrame;
    // A collider's motion is that of the last frame, which is longer than one of ours when the
    // machine cannot keep the frame rate.
    const float framesPerMotion = std::min(1.0f, kFrame / std::max(Time::realDelta(), kFrame));
    const Bounds ahead{{-kRoadSide, kLowest, -kMargin - kHeroSize.z},
                       {kRoadSide, kHighest, speed_ * kFastest * kFrames * kFrame}};
    physics().overlapBox(ahead, RunLayers::kWorld, [&](const Collider& collider) {
        const auto barrier = collider.object().get<BarrierInformation>();
        // The motion includes the track's own, so adding the track's step leaves what the barrier
        // does by itself: a motion of -0.8 on a track that moves 0.5 leaves -0.3. Anything above 0
        // is taken as standing still.
        const float ownStep =
            barrier ? std::min(collider.motion().z * framesPerMotion + trackStep, 0.0f) : 0;
        if (!collider.isTrigger)
            solids_.push_back(
                {collider.shape(), ownStep / kFrame, canBeStoodOn(collider, barrier)});
    });
}

// Only one extra is added: with both on, the trampoline's counts and the power's does not.
float Forecast::hangTime() const {
    const float more = Modules::useTrampoline ? hero_.timeFallJumper
                       : Modules::usePower    ? hero_.timeFallPower
                                              : 0;
    return hero_.timeFallNormal + more;
}

float Forecast::push(float strength) const {
    return strength * Modules::speedGame * hero_.numSpeedAct;
}

// Takes the pose by value, so the caller's stays as it was; an empty result means that the move
// cannot be made there.
std::optional<Forecast::Pose> Forecast::after(Pose pose, Move move) const {
    if (move == Move::Left || move == Move::Right) {
        // Compared exactly, since advance() steers x to this same product.
        const bool isBetweenLanes = pose.place.x != float(pose.lane) * hero_.moveLeftRight;
        pose.lane += move == Move::Left ? -1 : 1;
        pose.slideLeft = 0;
        // Matters only in a fall: a dive begun at a push of 20 goes on at 7, both before scaling.
        pose.fallSpeed = push(kFallPush);
        return isBetweenLanes || std::abs(pose.lane) > 1 ? std::nullopt : std::optional(pose);
    }
    if (move == Move::Up) {
        // A landing at frame 10 allows the next jump from frame 14.
        if (pose.phase != Phase::Running || pose.frame < pose.firstJumpFrame)
            return std::nullopt;
        const bool isHigh = Modules::usePower;
        pose.phase = Phase::Rising;
        pose.top = pose.place.y + (isHigh ? hero_.jumpPowerHeight : hero_.jumpNormalHeight);
        pose.riseSpeed =
            hero_.numSpeedAct * (isHigh ? hero_.speedJumpPower : hero_.speedJumpNormal);
        pose.slowDown = 1;
        pose.hangLeft = hangTime();
        pose.slideLeft = 0;
    } else if (move == Move::Down) {
        if (pose.isFlying || pose.slideLeft > 0)
            return std::nullopt;
        // In the air a slide cuts the jump short and dives. On the ground the push goes unused, as
        // settle() sets its own when the floor ends.
        pose.phase = pose.phase == Phase::Running ? Phase::Running : Phase::Falling;
        pose.fallSpeed = push(kSlidePush);
        pose.slideLeft = kSlideSeconds;
    }
    return pose;
}

bool Forecast::advance(Pose& pose) const {
    // Counted first, because settle() places the solids by this number.
    ++pose.frame;
    pose.slideLeft -= kFrame;
    pose.place.x = moveTowards(pose.place.x, float(pose.lane) * hero_.moveLeftRight,
                               hero_.numSpeedAct * hero_.speedMoveLeftRight * kFrame);
    pose.place.z += speed_ * (pose.isFlying ? Modules::speedAddMoreUse : 1) * kFrame;
    const float drop = moveUpAndDown(pose);
    // Nothing is hit in flight. moveUpAndDown() may have just ended it, and then the solids count
    // from this very frame.
    return pose.isFlying || (settle(pose, drop) && pose.place.y > kLost);
}

// Applies a rise at once but only returns a fall, since settle() must first see whether a floor
// stops it. A running hero gets its step height, to find ground that lies a little lower.
float Forecast::moveUpAndDown(Pose& pose) const {
    constexpr float kSlowDownPerFrame = 0.01f, kMostSlowDown = 1.5f;
    switch (pose.phase) {
    case Phase::Running:
        return body_.stepHeight;
    case Phase::Rising:
        pose.slowDown = std::min(pose.slowDown + kSlowDownPerFrame, kMostSlowDown);
        pose.place.y = moveTowards(pose.place.y, pose.top, pose.riseSpeed / pose.slowDown * kFrame);
        pose.phase = pose.place.y < pose.top ? Phase::Rising : Phase::Hanging;
        return 0;
    case Phase::Hanging:
        pose.hangLeft -= kFrame;
        if (pose.hangLeft < 0) {
            pose.phase = Phase::Falling;
            pose.fallSpeed = push(kFallPush);
            pose.isFlying = false;
        }
        return 0;
    case Phase::Falling:
        break;
    }
    pose.fallSpeed += body_.gravity * kFrame;
    return pose.fallSpeed * kFrame;
}

bool Forecast::settle(Pose& pose, float drop) const {
    const Vec3 half{kHeroSize.x / 2, 0, kHeroSize.z / 2};
    const float height = pose.slideLeft > 0 ? kHeroSize.y / 2 : kHeroSize.y;
    // Reaches from `drop` below the feet up to the hero's height, which a slide halves from 3.7 to
    // 1.85.
    const Bounds hero{pose.place - half - kUp * drop, pose.place + half + kUp * height};
    std::optional<float> floor;
    for (const Solid& solid : solids_) {
        // The box is shifted against the solid's motion instead of moving the solid: at speed -6,
        // after half a second, it lies 3 further forward.
        Bounds box = shifted(hero, -kForward * solid.speed * float(pose.frame) * kFrame);
        if (!solid.bears)
            box = {box.min - kForward * kMargin, box.max + kForward * kMargin};
        if (!overlap(box, solid.shape.bounds) || !solid.shape.sweep(box, Vec3(0)))
            continue;
        const float top = box.min.y + solid.shape.liftToClear(box);
        // It never counts on catching a ledge in mid-air.
        const bool canStep = pose.phase == Phase::Running || solid.shape.isTurned;
        // The highest floor in reach wins. Any other touch ends the plan, except for a runner
        // whose feet are no lower than the top, as its box also reaches below them.
        if (solid.bears && top <= pose.place.y + (canStep ? body_.stepHeight : kRounding))
            floor = std::max(floor.value_or(top), top);
        else if (pose.phase != Phase::Running || top > pose.place.y)
            return false;
    }
    const bool isGoingUp = pose.phase == Phase::Rising || pose.phase == Phase::Hanging;
    if (floor) {
        pose.place.y = *floor;
        if (pose.phase == Phase::Falling)
            pose.firstJumpFrame = pose.frame + kLandingFrames;
        // A hero on its way up is lifted onto the floor but goes on rising or hanging.
        pose.phase = isGoingUp ? pose.phase : Phase::Running;
    } else if (pose.phase == Phase::Running) {
        pose.phase = Phase::Falling;
        pose.fallSpeed = push(kFallPush);
    } else {
        // Here the drop is a real fall, or 0 on the way up. For the runner above it was only a
        // reach for the floor, so it is not taken off.
        pose.place.y -= drop;
    }
    return true;
}
