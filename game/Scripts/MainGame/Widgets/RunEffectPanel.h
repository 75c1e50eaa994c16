#pragma once

#include "game/Prelude.h"

/// An effect that opens by itself and is gone after a while.
class RunEffectPanel final : public Component {
public:
    bool startOpen = true;
    float timeRun = 1.1f;

    void onStart() override;
    void CallClose();
};
