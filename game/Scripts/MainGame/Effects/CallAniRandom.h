#pragma once

#include "game/Prelude.h"

/// Fires an animator's trigger now and then, while it and the run are showing.
class CallAniRandom final : public Component {
public:
    Ref<Animator> myAnimator;
    std::string nameTrigger = "TriPlay";
    Vec2 timeRandom{1, 5}; ///< The least and the most seconds between two.

    void onCreate() override { schedule(); }

private:
    void schedule();
    void PlayAnimation();
};
