#pragma once

#include "engine/physics/Shape.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"

/// A simple model of the hero among the colliders ahead, taken at one moment. It knows nothing of
/// chunks or environments.
class Forecast {
public:
    using Move = HeroController::Move;
    static constexpr int kFrames = 78; ///< How far it looks.

    struct Pose {
        enum class Phase { Running, Rising, Hanging, Falling };

        Phase phase = Phase::Running;
        Vec3 place{0}; ///< z is the distance run.
        int lane = 0;
        int frame = 0, firstJumpFrame = 0;
        float top = 0, riseSpeed = 0, slowDown = 1, fallSpeed = 0;
        float hangLeft = 0, slideLeft = 0; ///< Seconds.
        bool isFlying = false;
    };

    Forecast(const HeroController& hero, float slideLeft);

    const Pose& now() const { return now_; }
    /// Empty when the hero cannot make that move.
    std::optional<Pose> after(Pose pose, Move move) const;
    /// Runs one frame, and returns whether the hero survives it.
    bool advance(Pose& pose) const;

    /// A little under the truth, so that a plan never counts on a slide's last frames.
    static constexpr float kSlideSeconds = 0.64f;

private:
    struct Solid {
        engine::Shape shape;
        float speed = 0;    ///< Its own, along z.
        bool bears = false; ///< Whether it may be stood on.
    };

    void readHero(float slideLeft);
    void survey();
    float hangTime() const;
    float push(float strength) const;
    /// Returns how far the hero sinks, if nothing holds it.
    float moveUpAndDown(Pose& pose) const;
    bool settle(Pose& pose, float drop) const;

    const HeroController& hero_;
    const Body& body_;
    float speed_; ///< The track's, on the ground.
    Pose now_;
    std::vector<Solid> solids_;
};
