#pragma once

#include "game/Prelude.h"

/// Turns about z while it is started.
class RotateZModels final : public Component {
public:
    float speedRotate = 100;
    bool startStatus = false;
    Vec3 originAngle{0};

    void StartRotate() { startStatus = true; }
    void StopRotate();

    void onFrame() override;
};
