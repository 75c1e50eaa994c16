/*
 * Carries a box through one frame and collects its contacts. run() first deals with overlaps, then
 * repeatedly moves to the first hit and deflects the motion that is left. keepToGround() and
 * finish() belong after it, when timeLeft_ is 0 and each solid is where its shape says. Contact
 * places are relative to the box until finish() adds its centre, so that call must come last and
 * only once.
 */
#include "engine/physics/Slide.h"

namespace engine {
namespace {

/// The gap kept to every solid. It is what carries a box over the seam between two floors.
constexpr float kSkin = 0.005f;
/// Shapes closer than this are in contact.
constexpr float kTouchMargin = 0.02f;
constexpr int kMaxDeflections = 8;

} // namespace

void Slide::run(Vec3 motion) {
    leaveOverlaps();
    for (int i = 0; i < kMaxDeflections; ++i) {
        const std::optional<Hit> hit = firstHit(motion);
        const float share = hit ? hit->impact.time : 1;
        box_ = shifted(box_, motion * share);
        timeLeft_ *= 1 - share;
        if (!hit)
            break;
        motion = deflect(*hit->solid, hit->impact.normal, motion * (1 - share));
    }
    timeLeft_ = 0;
}

void Slide::keepToGround() {
    const Vec3 drop = -kUp * stepHeight_;
    // With a step of 0.3 and a floor 0.1 below, time is 1/3 and the box sinks by 0.095, leaving
    // the skin. The min keeps a box already within the skin from being raised.
    if (const std::optional<Hit> hit = firstHit(drop); hit && isFloor(hit->impact.normal))
        box_ = shifted(box_, kUp * std::min(0.0f, drop.y * hit->impact.time + kSkin));
}

void Slide::finish() {
    for (Collider* solid : solids_)
        if (const auto impact = solid->shape().sweep(grown(box_, kTouchMargin), Vec3(0)))
            touch(*solid, impact->normal);
    for (Contact& contact : contacts_) {
        contact.point += box_.center();
        contact.otherCenter += box_.center();
    }
}

Bounds Slide::seenFrom(const Collider& solid) const {
    // With half the frame left, a solid that moves 2 is still 1 short of its shape, so the box is
    // shifted by 1 instead.
    return shifted(box_, solid.motion() * timeLeft_);
}

void Slide::leaveOverlaps() {
    std::erase_if(solids_, [&](Collider* solid) {
        const auto impact = solid->shape().sweep(seenFrom(*solid), Vec3(0));
        if (!impact || stepOnto(*solid, seenFrom(*solid)))
            return false;
        touch(*solid, impact->normal);
        return true;
    });
}

std::optional<Slide::Hit> Slide::firstHit(Vec3 motion) const {
    std::optional<Hit> first;
    for (Collider* solid : solids_) {
        const Vec3 relative = motion - solid->motion() * timeLeft_;
        const auto impact = solid->shape().sweep(seenFrom(*solid), relative);
        if (impact && (!first || impact->time < first->impact.time))
            first = Hit{solid, *impact};
    }
    return first;
}

Vec3 Slide::deflect(Collider& solid, Vec3 normal, Vec3 motion) {
    const bool isLevel = std::abs(normal.y) > kSteepest;
    // At impact the two barely touch, so the box is first pushed into the solid to have a lift to
    // measure.
    if (!isLevel && stepOnto(solid, shifted(seenFrom(solid), -normal * kTouchMargin)))
        return motion;
    touch(solid, normal);
    if (!isLevel && std::abs(normal.x) <= kSteepest) {
        // Left in the list, a solid met head-on would stop the box again at the next firstHit().
        std::erase(solids_, &solid);
        return motion;
    }
    const int axis = isLevel ? 1 : 0;
    Vec3 way(0);
    // Changing one axis is enough to cancel the motion into the surface. For a still solid with
    // normal (0, 0.8, -0.6), a motion of (0, 0, 1) has a dot product of -0.6 and way is 1.25 up,
    // which gives (0, 0.75, 1).
    way[axis] = 1 / normal[axis];
    box_ = shifted(box_, way * kSkin);
    return motion - way * std::min(0.0f, glm::dot(motion - solid.motion() * timeLeft_, normal));
}

bool Slide::stepOnto(Collider& solid, const Bounds& sunk) {
    const float lift = solid.shape().liftToClear(sunk);
    if (!solid.climbable || lift > stepHeight_)
        return false;
    box_ = shifted(box_, kUp * (lift + kSkin));
    touch(solid, kUp);
    return true;
}

void Slide::touch(Collider& solid, Vec3 normal) {
    // The first meeting fixes point and normal; finish() finds resting solids again and must not
    // add them twice.
    if (std::ranges::count(contacts_, Ref(solid), &Contact::other) > 0)
        return;
    const Bounds seen = seenFrom(solid);
    contacts_.push_back({solid, solid.shape().contactPoint(seen, normal) - seen.center(), normal,
                         solid.shape().center - seen.center()});
}

} // namespace engine
