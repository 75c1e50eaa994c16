/*
 * Plays one clip at a time on the objects below its own. The run method selects a clip's binding
 * and resets the timing; advance then moves cycle_, shows the pose and fires the cues it has
 * passed. Cue handlers may start or stop clips, so playings_ counts each run and halt to reveal
 * such a change.
 */
#include "engine/animation/ClipRunner.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/content/Register.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

COMPONENT(ClipRunner, Component) {
    FIELDS(speed, crossFade, realTime);
}

void ClipRunner::pose(const Asset<AnimationClip>& clip, float fraction) {
    // Selects the clip with no fade, then halts, so the pose shows at full weight and no cue
    // fires.
    run(clip, 1, false, 0);
    halt();
    show(fraction);
}

void ClipRunner::onEnable() {
    service<AnimationSystem>().runners.join(*this, seat_);
}

void ClipRunner::onDisable() {
    service<AnimationSystem>().runners.leave(seat_);
    // The first clip after enabling has no pose of this runner to fade from, so run gives it no
    // fade.
    hasPose_ = false;
    halt();
}

void ClipRunner::run(const Asset<AnimationClip>& clip, float clipSpeed, bool loops,
                     float fadeSeconds) {
    current_ = &bind(clip);
    ++playings_;
    clipSpeed_ = clipSpeed;
    loops_ = loops;
    fadeSeconds_ = hasPose_ ? fadeSeconds : 0;
    cycle_ = fadeElapsed_ = 0;
    nextCue_ = 0;
    isPlaying_ = true;
    hasShown_ = false;
    for (Channel& channel : channels_)
        channel.beginFade();
}

void ClipRunner::halt() {
    ++playings_;
    isPlaying_ = false;
}

void ClipRunner::checkClip(const Asset<AnimationClip>& clip) const {
    if (!clip)
        return;
    for (const Track& track : clip->tracks)
        Channel::findTarget(object(), track);
    for (const AnimationClip::Cue& cue : clip->cues)
        Binder{*clip->origin, &object()}.findHandlers(cue.call, false);
}

const ClipRunner::Binding& ClipRunner::bind(const Asset<AnimationClip>& clip) {
    for (const Binding& binding : bindings_)
        if (binding.clip == clip)
            return binding;
    Binding binding{clip};
    // A missing optional target is kept as null, so that channels[i] still belongs to tracks[i].
    for (const Track& track : clip->tracks)
        binding.channels.push_back(channelFor(track));
    for (const AnimationClip::Cue& cue : clip->cues)
        binding.cues.emplace_back().handlers =
            Binder{service<Library>(), &object()}.findHandlers(cue.call, false);
    return bindings_.emplace_back(std::move(binding));
}

Channel* ClipRunner::channelFor(const Track& track) {
    const Ref<Entity> target = Channel::findTarget(object(), track);
    if (!target)
        return nullptr;
    // Clips that move the same property share a channel, which lets one fade from the other's
    // value and keeps a single rest value. Bindings hold its address, so the element must stay in
    // place as channels_ grows.
    for (Channel& channel : channels_)
        if (channel.serves(target, track))
            return &channel;
    return &channels_.emplace_back(target, track);
}

void ClipRunner::advance() {
    const float delta = realTime ? Time::realDelta() : Time::delta();
    if (!isPlaying_ || delta <= 0)
        return;
    fadeElapsed_ += delta;
    // At speed 1, 0.5 seconds of a 2-second clip adds 0.25. A negative speed counts as 0 and holds
    // the clip still.
    cycle_ += delta * std::max(speed * clipSpeed_, 0.f) / current_->clip->length;
    // The cues left in a cycle fire before it wraps: at 1.15, those up to 1 fire, then cycle_
    // becomes 0.15 and the rest follow below. The return is for a handler that changed what is
    // playing.
    for (; loops_ && cycle_ >= 1; cycle_ -= 1, nextCue_ = 0)
        if (!fireCues(1))
            return;
    const bool ends = !loops_ && cycle_ + Time::kTolerance >= 1;
    if (ends) {
        cycle_ = 1;
        // A fade longer than the clip is cut short, so the last pose shows in full.
        fadeElapsed_ = fadeSeconds_;
    }
    show(float(cycle_));
    // Cues come after the pose, so handlers see it. If one starts or stops a clip, this one no
    // longer counts as ended. The halt precedes onClipEnded because that may start the next clip,
    // which must not be stopped.
    if (fireCues(cycle_) && ends) {
        halt();
        onClipEnded();
    }
}

void ClipRunner::showFirstPose() {
    if (isPlaying_ && !hasShown_)
        show(0);
}

void ClipRunner::show(float fraction) {
    const Binding& binding = *current_;
    for (size_t i = 0; i < binding.channels.size(); ++i)
        if (Channel* channel = binding.channels[i])
            channel->gather(binding.clip->tracks[i], fraction);
    const float weight = fadeSeconds_ > 0 ? eased(Ease::OutSine, fadeElapsed_ / fadeSeconds_) : 1;
    // Channels that this clip does not move are applied too, which is how they return to rest.
    for (Channel& channel : channels_)
        channel.apply(weight);
    hasShown_ = hasPose_ = true;
}

bool ClipRunner::fireCues(double fraction) {
    const std::uint32_t playing = playings_;
    const Binding& binding = *current_;
    // The index rises before the handler is called, so a handler that starts a clip leaves
    // nextCue_ at 0. The count is compared first, before the old binding's cues are looked at
    // again.
    while (playing == playings_ && nextCue_ < binding.cues.size() &&
           binding.clip->cues[nextCue_].at <= fraction + Time::kTolerance)
        binding.cues[nextCue_++]();
    return playing == playings_ && isPlaying_;
}

} // namespace engine
