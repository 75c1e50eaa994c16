#pragma once

#include "game/UISystem/Animations/UIAnimation.h"

namespace UISystem {

/// Scales a page's content. Depth scales along, so that models inside the page keep their shape.
class UIScale : public UIAnimation {
public:
    Vec3 initScale{1};
    Vec3 finalScale{1};

private:
    void Apply(float progress) override;
};

} // namespace UISystem
