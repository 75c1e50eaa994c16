#pragma once

#include "game/Prelude.h"

/// On a hoverboard: the sparks of a wall run.
class PlaySparksSkis final : public Component {
public:
    Ref<Particles> parLeft, parRight;

    void PlayParticle(bool leftSide);
};
