#pragma once

#include "game/UISystem/Animations/UIAnimation.h"

namespace UISystem {

/// Slides a page's content.
class UISlide : public UIAnimation {
public:
    Vec3 initPos{0};
    Vec3 finalPos{0};

private:
    void Apply(float progress) override;
};

} // namespace UISystem
