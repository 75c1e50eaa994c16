#pragma once

#include "engine/core/RandomSource.h"
#include "engine/render/Drawable.h"
#include "engine/render/particles/ParticleLook.h"

namespace engine {

/// An emitter of small flat shapes that face the camera. A Vec2 is a range to draw from. A
/// particle's state follows from its age, so an emitter that nobody looks at costs next to nothing.
class Particles : public Drawable {
public:
    ParticleLook look = ParticleLook::Spark;
    bool additive = false;

    bool playOnEnable = true;
    bool loop = false;
    bool prewarm = false; ///< Begins as if it had long been playing.
    bool realTime = false;
    float duration = 1; ///< How long it emits, or how long a loop is.
    int burst = 0;      ///< At the start of each loop.
    float rate = 0;     ///< A second.

    Vec3 box{0}; ///< The size of the space where they appear.
    Vec3 direction = kUp;
    float spread = 180; ///< The widest angle from the direction.
    Vec2 speed{3, 6};
    Vec3 gravity{0};
    float drag = 0;
    float sway = 0;          ///< How far they drift from side to side.
    bool worldSpace = false; ///< They stay behind when the emitter moves.

    Vec2 life{0.4f, 0.7f};
    Vec2 size{0.4f, 0.7f};
    float endSize = 1; ///< As a share of the first size.
    float stretch = 6; ///< A streak's length to its width.
    float spin = 0;    ///< The fastest turn, in degrees a second.
    std::vector<Color> colors;
    Color endColor;       ///< Multiplies the colour more and more.
    float fadeIn = 0;     ///< The share of its life over which a particle appears,
    float fadeOut = 0.4f; ///< and disappears.

    /// These three also reach the emitters below this object.
    void play();
    /// Emits no more; what is in the air lives on.
    void stop();
    void clear();
    using Component::stop;

    /// Emitting, or with something still in the air.
    bool isPlaying() const { return isEmitting_ || clock_ < lastDeath_; }

    void check() const override;
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;
    void submit(DrawList& list, const Mat4& placement) override;

private:
    struct Particle {
        double birth = 0;
        float life = 0;
        Vec3 origin{0};
        Vec3 velocity{0};
        float size = 0;
        float angle = 0;
        float spin = 0;
        Color color;
    };

    void forEachEmitter(void (Particles::*action)());
    void begin();
    void endEmitting() { isEmitting_ = false; }
    void removeAll();
    void advance(float seconds);
    void emit(int count, float overSeconds);
    Particle makeParticle(double birth, const Mat4& space);
    float draw(Vec2 range) { return random_.range(range.x, range.y); }
    Vec3 drawDirection();
    size_t capacity() const;

    Instance appearance(const Particle& particle, const Mat4& space, const Mat4& eye) const;
    Color colorAt(const Particle& particle, float lived) const;

    std::vector<Particle> particles_; ///< A ring: the newest replaces the oldest.
    size_t next_ = 0;
    RandomSource random_;
    double clock_ = 0;
    double lastDeath_ = 0;
    float loopTime_ = 0;
    float owed_ = 0; ///< The fraction of a particle that the rate has yet to emit.
    bool isEmitting_ = false;
    Geometry shapes_;
};

} // namespace engine
