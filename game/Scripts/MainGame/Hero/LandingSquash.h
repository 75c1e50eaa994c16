#pragma once

#include "game/Prelude.h"

class HeroController;

/// Squashes its object, the hero's figure, for a moment each time the hero comes down on its feet.
class LandingSquash final : public Component {
public:
    Ref<HeroController> hero;

    void onFrame() override;

private:
    bool wasInAir_ = false;
    float timeLeft_ = 0;
};
