#pragma once

#include "game/UISystem/Elements/Animatable.h"

namespace UISystem {

/// Fills the element's image.
class ImageFiller : public Animatable {
public:
    void OnAnimationRunning(float progress) override;
};

} // namespace UISystem
