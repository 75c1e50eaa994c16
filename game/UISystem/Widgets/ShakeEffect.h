#pragma once

#include "game/Prelude.h"

/// Wiggles its object now and then, to draw the eye.
class ShakeEffect : public Component {
public:
    float Duration = 0.6f;
    float Strength = 12; ///< In degrees.
    int Vibrato = 10;

    void onStart() override;

private:
    void Shake();
};
