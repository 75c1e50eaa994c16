#include "engine/render/DrawList.h"
#include "engine/render/Particles.h"

namespace engine {
namespace {

/// In radians a second.
constexpr float kSwayRate = 2.5f;
constexpr float kFlutterRate = 9;

float ramp(float value, float length) {
    return length > 0 ? std::min(value / length, 1.0f) : 1;
}

/// The direction of `motion` as the eye sees it.
Vec2 onScreen(Vec3 motion, Vec3 place, const Mat4& eye) {
    const glm::mat3 toEye = glm::transpose(glm::mat3(eye));
    const Vec3 at = toEye * (place - Vec3(eye[3]));
    const Vec3 towards = toEye * motion;
    const Vec2 seen = Vec2(towards) * at.z - Vec2(at) * towards.z;
    return seen == Vec2(0) ? Vec2(0, 1) : glm::normalize(seen);
}

/// A particle's radius on the screen, as a share of its height, below which it is small.
constexpr float kSmallOnScreen = 0.005f;

/// A particle's shape, of radius 1 before it is placed, as it is seen.
struct Seen {
    Bounds reach;
    bool isSmall = false;
};

Seen seenAs(const Instance& particle, const View& view, const Mat4& worldToClip) {
    const Mat4 placement = particle.placement();
    const Vec3 centre = placement[3];
    const float radius = std::max(glm::length(placement[0]), glm::length(placement[1]));
    // The projection's y scale maps a unit at the distance w to half of the screen's height.
    const float w = (worldToClip * Vec4(centre, 1)).w;
    const bool isSmall = w > 0 && radius * view.projection[1].y / 2 < kSmallOnScreen * w;
    return {{centre - radius, centre + radius}, isSmall};
}

} // namespace

void Particles::submit(DrawList& list, const Mat4& placement) {
    if (!isPlaying())
        return;
    const View& view = list.view();
    // Particles in the world's space stay where they were born, however far the emitter goes.
    if (!worldSpace && view.hasFog() &&
        glm::distance(Vec3(placement[3]), view.position()) > view.fogEnd + glm::length(box))
        return;
    const Mat4 space = worldSpace ? Mat4(1) : placement;
    const Geometry& shape = shapeOf(look);
    const Mat4 worldToClip = view.worldToClip();
    shapes_.clear();
    shapes_.vertices.reserve(shape.vertices.size() * particles_.size());
    shapes_.indices.reserve(shape.indices.size() * particles_.size());
    for (const Particle& particle : particles_) {
        if (clock_ >= particle.birth + particle.life)
            continue;
        const Instance placed = appearance(particle, space, view.eye);
        const Seen seen = seenAs(placed, view, worldToClip);
        if (list.canSee(seen.reach))
            shapes_.append(seen.isSmall ? shapeOf(look, true) : shape, placed);
    }
    list.add(shapes_, placement[3]);
}

Instance Particles::appearance(const Particle& particle, const Mat4& space, const Mat4& eye) const {
    const auto age = float(clock_ - particle.birth);
    const float lived = age / particle.life;
    const float slowed = std::exp(-drag * age);
    Vec3 local = particle.origin + particle.velocity * (drag > 0 ? (1 - slowed) / drag : age) +
                 gravity * (age * age / 2);
    local.x += sway * (std::sin(particle.angle + age * kSwayRate) - std::sin(particle.angle));
    const Vec4 place = space * Vec4(local, 1);

    Vec2 half(particle.size * mix(1.0f, endSize, lived) * glm::length(space[0]) / 2);
    const float angle = spin > 0 ? particle.angle + particle.spin * age : 0;
    Vec2 up(std::sin(angle), std::cos(angle));
    if (look == ParticleLook::Streak) {
        up = onScreen(space * Vec4(particle.velocity * slowed + gravity * age, 0), place, eye);
        half.y *= stretch;
    } else if (look == ParticleLook::Confetti) {
        half.x *= std::abs(std::cos(particle.angle + age * kFlutterRate));
    }
    const Mat4 facing{eye * Vec4(up.y, -up.x, 0, 0) * half.x, eye * Vec4(up, 0, 0) * half.y, eye[2],
                      place};
    return {glm::transpose(facing), channelsOf(colorAt(particle, lived)), Vec3(1),
            toBytes({1, additive, 0, 0})};
}

Color Particles::colorAt(const Particle& particle, float lived) const {
    const Color color = particle.color * mix(Color(), endColor, lived);
    return color.withAlpha(color.a * ramp(lived, fadeIn) * ramp(1 - lived, fadeOut));
}

} // namespace engine
