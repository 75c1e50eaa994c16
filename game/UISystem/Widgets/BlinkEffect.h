#pragma once

#include "game/Prelude.h"

/// Sweeps the image on its object from one colour to another and back.
class BlinkEffect : public Component {
public:
    Color startColor{1, 0, 0};
    Color endColor{1, 1, 1};
    float speed = 1; ///< Sweeps a second.

    void onCreate() override;
    void onFrame() override;

private:
    Ref<Image> image;
};
