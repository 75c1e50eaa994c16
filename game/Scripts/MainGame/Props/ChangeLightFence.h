#pragma once

#include "game/Prelude.h"

/// A traffic light: it gives its object's Mesh the materials red, green and yellow in turn.
class ChangeLightFence final : public Component {
public:
    Asset<Material> lightRed, lightGreen;
    Asset<Material> lightYellow; ///< Optional.
    Vec2 timeChange{5, 10};

    void onStart() override { show(lightRed); }

private:
    void show(const Asset<Material>& light);
    void showNext();
};
