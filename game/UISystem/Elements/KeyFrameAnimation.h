#pragma once

#include "game/UISystem/Elements/Animatable.h"
#include "game/UISystem/Elements/SegmentWalk.h"

namespace UISystem {

struct KeyFrame {
    Vec3 Position{0};
    Vec3 Scale{1};
    float Rotation = 0;
    float time = 0;
    Curve curve;
};
RECORD(KeyFrame, Position, Scale, Rotation, time, curve)

/// Takes the element round a list of poses. Every leg lasts the first pose's `time`.
class KeyFrameAnimation : public Animatable {
public:
    std::vector<KeyFrame> keyFrames;

    void check() const override;
    void OnAnimationStarted() override;
    void OnAnimationEnded() override;
    void OnAnimationRunning(float progress) override;

private:
    void RestAt(const KeyFrame& frame);
    void Pose(const KeyFrame& frame);

    SegmentWalk walk_;
    float currentDuration = 0;
};

} // namespace UISystem
