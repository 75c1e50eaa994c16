/*
 * Moves, scales and turns the element through a closed loop of key frames. Animatable decides how
 * long the run lasts, while walk_ picks the leg and the fraction of it, so the progress passed in
 * does not set the pose. Start rests on the first frame and end on the last.
 */
#include "game/UISystem/Elements/KeyFrameAnimation.h"

#include "engine/content/Register.h"

namespace UISystem {

COMPONENT(KeyFrameAnimation, Animatable) {
    FIELDS(keyFrames);
}

void KeyFrameAnimation::OnAnimationStarted() {
    Animatable::OnAnimationStarted();
    RestAt(keyFrames.front());
}

void KeyFrameAnimation::OnAnimationEnded() {
    Animatable::OnAnimationEnded();
    RestAt(keyFrames.back());
}

void KeyFrameAnimation::OnAnimationRunning(float progress) {
    Animatable::OnAnimationRunning(progress);
    // Three frames give the legs 0 to 1, 1 to 2 and 2 to 0. The step that changes legs returns
    // nothing, and the pose stays for that step.
    const auto fraction = walk_.Step(currentDuration, keyFrames.size());
    if (!fraction)
        return;
    const KeyFrame& last = keyFrames[walk_.lastTargetIndex];
    const KeyFrame& target = keyFrames[walk_.currentTargetIndex];
    const float way = last.curve.evaluate(*fraction);
    // Position and scale follow the curve of the leg's first frame. Rotation follows the element's
    // own curve and grows from zero: a target of 90 at a curve value of 0.5 gives 45.
    Pose({.Position = engine::mix(last.Position, target.Position, way),
          .Scale = engine::mix(last.Scale, target.Scale, way),
          .Rotation = target.Rotation * curve.evaluate(*fraction)});
}

void KeyFrameAnimation::check() const {
    // The walk starts with index 1 as its target, which a shorter list does not have.
    if (keyFrames.size() < 2)
        throw engine::Error("it needs two key frames or more");
}

void KeyFrameAnimation::RestAt(const KeyFrame& frame) {
    walk_.Restart();
    currentDuration = frame.time;
    Pose(frame);
}

void KeyFrameAnimation::Pose(const KeyFrame& frame) {
    object().setAnchoredPosition(frame.Position);
    object().setLocalScale(frame.Scale);
    object().setLocalAngles({0, 0, frame.Rotation});
}

} // namespace UISystem
