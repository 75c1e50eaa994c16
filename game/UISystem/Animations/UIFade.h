#pragma once

#include "game/UISystem/Animations/UIAnimation.h"

namespace UISystem {

/// Fades a page's content, through its canvas group.
class UIFade : public UIAnimation {
public:
    float initialAlpha = 0;
    float targetAlpha = 1;

private:
    void Apply(float progress) override;
};

} // namespace UISystem
