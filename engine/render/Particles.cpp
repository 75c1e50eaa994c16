/*
 * Runs the emitters: when they start and stop, how many particles they owe and what each particle
 * starts with. begin fires the burst, onLateFrame moves the clock through advance, and emit writes
 * new particles into the ring. A particle keeps its birth time and starting values and is not
 * updated afterwards. The emitter counts as playing until its clock passes lastDeath_, so emit
 * must keep that up to date.
 */
#include "engine/render/Particles.h"

#include "engine/content/Register.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kMostParticles = 1000;

} // namespace

COMPONENT(Particles, Component) {
    FIELDS(look, additive, playOnEnable, loop, prewarm, realTime, duration, burst, rate, box,
           direction, spread, speed, gravity, drag, sway, worldSpace, life, size, endSize, stretch,
           spin, colors, endColor, fadeIn, fadeOut);
    HANDLERS(play, clear);
}

void Particles::check() const {
    // Written as a negated whole so that a value that is not a number is refused as well.
    if (!(duration > 0 && life.x > 0 && life.y >= life.x && rate >= 0 && burst >= 0))
        throw Error("duration and life must be above 0, and rate and burst not below");
    if (direction == Vec3(0))
        throw Error("the direction has no length");
}

size_t Particles::capacity() const {
    // Counts the bursts that can be in the air together: a loop of 1 second with lives up to 2.5
    // has 3, so a burst of 10 and a rate of 4 need 30 + 10 + 1 = 41 places.
    const float bursts = loop ? std::ceil(life.y / duration) : 1;
    return size_t(std::min(float(burst) * bursts + rate * life.y + 1, kMostParticles));
}

void Particles::onCreate() {
    random_ = RandomSource(service<RenderScene>().seeds.next());
    particles_.resize(capacity());
}

void Particles::onEnable() {
    Drawable::onEnable();
    if (playOnEnable)
        begin();
}

void Particles::onDisable() {
    Drawable::onDisable();
    endEmitting();
    removeAll();
}

void Particles::onLateFrame() {
    if (isPlaying())
        advance(realTime ? Time::realDelta() : Time::delta());
}

void Particles::play() {
    forEachEmitter(&Particles::begin);
}

void Particles::stop() {
    forEachEmitter(&Particles::endEmitting);
}

void Particles::clear() {
    forEachEmitter(&Particles::removeAll);
}

void Particles::forEachEmitter(void (Particles::*action)()) {
    object().forEachInTree([&](Object& each) {
        for (Component& component : each.components())
            if (auto* emitter = dynamic_cast<Particles*>(&component))
                (emitter->*action)();
    });
}

void Particles::begin() {
    // A loop that is already emitting carries on undisturbed, while a single run starts again and
    // leaves its earlier particles in the air.
    if (!isLive() || (loop && isEmitting_))
        return;
    // The fields may have changed since onCreate; the ring grows but does not shrink.
    particles_.resize(std::max(particles_.size(), capacity()));
    isEmitting_ = loop || rate > 0;
    loopTime_ = 0;
    emit(burst, 0);
    // Births are spread back over the longest life: a rate of 10 and a life of 2 give 20
    // particles, aged 0 to 1.9 seconds.
    if (prewarm)
        emit(int(rate * life.y), life.y);
}

void Particles::removeAll() {
    // Moving the clock to the last death makes isPlaying false at once, unless the emitter still
    // emits.
    clock_ = std::max(clock_, lastDeath_);
    for (Particle& particle : particles_)
        particle.life = 0;
}

void Particles::advance(float seconds) {
    clock_ += seconds;
    // The clock has already moved, so particles in the air age on after emission ends.
    if (!isEmitting_)
        return;
    // At a rate of 30 and frames of 0.05 seconds, 1.5 are owed: one is emitted, 0.5 carries over,
    // and the next frame emits two.
    owed_ += rate * seconds;
    emit(int(owed_), seconds);
    owed_ -= std::floor(owed_);
    loopTime_ += seconds;
    if (loopTime_ < duration)
        return;
    loopTime_ = 0;
    isEmitting_ = loop;
    if (loop)
        emit(burst, 0);
}

void Particles::emit(int count, float overSeconds) {
    if (count <= 0)
        return;
    const Mat4 space =
        worldSpace ? placementIn(service<RenderScene>().stageOf(object()), object()) : Mat4(1);
    // Counting down makes the oldest first, so the ring overwrites in order of birth. When count
    // exceeds the ring, the earliest births are skipped.
    for (int i = std::min(count, int(particles_.size())); i-- > 0;) {
        const Particle particle =
            makeParticle(clock_ - overSeconds * float(i) / float(count), space);
        lastDeath_ = std::max(lastDeath_, particle.birth + particle.life);
        particles_[next_++ % particles_.size()] = particle;
    }
}

Particles::Particle Particles::makeParticle(double birth, const Mat4& space) {
    constexpr Vec2 kCentred{-0.5f, 0.5f};
    // Braces evaluate from left to right, which fixes the order of the random draws; reordering
    // them changes what a seed produces.
    return {birth,
            draw(life),
            space * Vec4(Vec3{draw(kCentred), draw(kCentred), draw(kCentred)} * box, 1),
            space * Vec4(drawDirection(), 0),
            draw(size) * glm::length(space[0]),
            draw({0, glm::two_pi<float>()}),
            glm::radians(draw({-spin, spin})),
            colors.empty() ? Color() : colors[size_t(random_.range(0, int(colors.size())))]};
}

Vec3 Particles::drawDirection() {
    // Drawing the cosine rather than the angle covers the cone evenly instead of crowding its
    // middle. A spread of 180 gives -1 to 1, the whole sphere.
    const float along = draw({std::cos(glm::radians(spread)), 1});
    const float around = draw({0, glm::two_pi<float>()});
    const Vec2 across = Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - along * along);
    return Quat(kForward, glm::normalize(direction)) * Vec3(across, along) * draw(speed);
}

} // namespace engine
