#pragma once

#include "game/UISystem/Elements/Animatable.h"

namespace UISystem {

/// Shifts the picture of the element's tiled image a little in every running step.
class ImageScroller : public Animatable {
public:
    Vec2 speed{0.01f, 0}; ///< In pictures a second.

    void onCreate() override;
    void OnAnimationRunning(float progress) override;
};

} // namespace UISystem
