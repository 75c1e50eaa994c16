#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

/// A button of the HUD that waits just outside the screen's edge.
class SlideInButton final : public Component {
public:
    Vec2 shownAt{0};
    Vec2 hiddenAt{0};

    void slideIn(std::function<void()> onArrival = {});
    void slideOut();

private:
    engine::Tween slide_;
    bool isIn_ = false;
};
