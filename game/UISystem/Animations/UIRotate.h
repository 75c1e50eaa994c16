#pragma once

#include "game/UISystem/Animations/UIAnimation.h"

namespace UISystem {

/// Turns a page's content.
class UIRotate : public UIAnimation {
public:
    float finalRotation = 0;

private:
    void Apply(float progress) override;
};

} // namespace UISystem
