#pragma once

#include "game/Prelude.h"

/// Turns an emitter to suit the shape of the screen.
class RotateParticleSpeed final : public Component {
public:
    float numChange = 15;

    void onFrame() override;
};
