#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

/// What a Tween handle points to: the timing that single changes and sequences share.
class Motion {
public:
    Motion(Ref<Component> owner, Ref<Entity> target) : owner(owner), target(target) {}
    virtual ~Motion() = default;

    bool isAlive() const { return !isOver && owner && target; }
    /// With the delay and every loop.
    float totalSeconds() const;
    /// Shows the state `seconds` after the start, and completes if that is the end.
    void seek(double seconds);
    virtual void rewind();

    Ref<Component> owner;
    Ref<Entity> target;
    float delay = 0;
    float duration = 0;
    int loops = 1; ///< Negative for no end.
    bool isYoyo = false;
    bool isRealTime = false;
    bool isPaused = false;
    bool isOver = false;
    bool isInSequence = false;
    double elapsed = 0;
    std::function<void()> onComplete;

protected:
    /// `fraction` is how far the loop numbered `cycle` has got.
    virtual void show(int cycle, float fraction) = 0;
};

/// Takes one value from where it is to another.
class ValueMotion final : public Motion {
public:
    using Motion::Motion;

    std::function<Vec4()> read;
    std::function<void(Vec4)> write;
    /// The way between the two values; straight if not set.
    std::function<Vec4(Vec4 from, Vec4 to, float progress)> shape;
    std::optional<Vec4> from;
    Vec4 to{0};
    Curve curve{Ease::OutQuad};

private:
    void show(int cycle, float fraction) override;
};

/// Runs other motions, which it owns, each from its own start time.
class SequenceMotion final : public Motion {
public:
    using Motion::Motion;

    void add(std::shared_ptr<Motion> motion, float start);
    float lastStart() const { return steps_.empty() ? 0 : steps_.back().start; }
    void rewind() override;

private:
    struct Step {
        std::shared_ptr<Motion> motion;
        float start;
    };

    void show(int cycle, float fraction) override;
    void showSteps(float seconds);
    void rewindSteps();

    std::vector<Step> steps_;
    int cycle_ = 0;
};

} // namespace engine
