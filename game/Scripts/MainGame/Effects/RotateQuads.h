#pragma once

#include "game/Prelude.h"

/// Turns about z for ever.
class RotateQuads final : public Component {
public:
    float speedRotate = 100;

    void onFrame() override { object().rotate({0, 0, speedRotate * Time::delta()}); }
};
