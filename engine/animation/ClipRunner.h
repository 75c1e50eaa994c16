#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Channel.h"
#include "engine/scene/Event.h"

#include <deque>

namespace engine {

/// Plays one clip at a time on its object's tree: the base of AnimationPlayer and Animator.
/// A clip that has ended holds its last pose.
class ClipRunner : public Component {
public:
    float speed = 1;       ///< Multiplies the speed of every clip.
    float crossFade = 0;   ///< Seconds over which a clip blends in from the pose before it.
    bool realTime = false; ///< Runs on at time scale 0.

    bool isPlaying() const { return isPlaying_; }
    /// How far the clip has got, from 0 to 1.
    float progress() const { return float(cycle_); }
    /// Shows the clip at that fraction at once, without a fade or events.
    void pose(const Asset<AnimationClip>& clip, float fraction);

    void onEnable() override;
    void onDisable() override;

protected:
    void run(const Asset<AnimationClip>& clip, float clipSpeed, bool loops, float fadeSeconds);
    void halt();
    /// The clip that plays or played last, or null.
    const AnimationClip* currentClip() const { return current_ ? current_->clip.get() : nullptr; }
    /// Throws when the clip names an object or a handler that is not in reach.
    void checkClip(const Asset<AnimationClip>& clip) const;

    virtual void onClipEnded() {}

private:
    friend class AnimationSystem;

    /// A clip's tracks and events, tied to this tree when the clip is first played.
    struct Binding {
        Asset<AnimationClip> clip;
        std::vector<Channel*> channels; ///< One for each track; null where an object is missing.
        std::vector<Event<>> cues;
    };

    const Binding& bind(const Asset<AnimationClip>& clip);
    Channel* channelFor(const Track& track);

    void advance();
    void showFirstPose();
    void show(float fraction);
    /// Fires the events up to `fraction`. Returns whether the same playing goes on after them.
    bool fireCues(double fraction);

    std::deque<Binding> bindings_;
    std::deque<Channel> channels_;
    const Binding* current_ = nullptr;
    Seat seat_;
    double cycle_ = 0;
    float clipSpeed_ = 1;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;
    size_t nextCue_ = 0;
    std::uint32_t playings_ = 0;
    bool loops_ = false;
    bool isPlaying_ = false;
    bool hasShown_ = false; ///< The present clip has written a pose.
    bool hasPose_ = false;  ///< There is a pose on show to fade from.
};

} // namespace engine
