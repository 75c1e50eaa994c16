#pragma once

#include "game/UISystem/Elements/Animatable.h"

namespace UISystem {

/// Shows the next picture in the element's image in every running step.
class SpriteAnimation : public Animatable {
public:
    std::vector<Asset<Sprite>> sprites;

    void OnAnimationRunning(float progress) override;

private:
    size_t steps_ = 0;
};

} // namespace UISystem
