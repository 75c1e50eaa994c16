#pragma once

#include "game/UISystem/Elements/Animatable.h"
#include "game/UISystem/Elements/SegmentWalk.h"

namespace UISystem {

/// Moves the element round a list of points, taking `duration` from each to the next.
class Traverse : public Animatable {
public:
    std::vector<Vec3> traversePoint;

    void check() const override;
    void OnAnimationStarted() override;
    void OnAnimationEnded() override;
    void OnAnimationRunning(float progress) override;

private:
    SegmentWalk walk_;
};

} // namespace UISystem
