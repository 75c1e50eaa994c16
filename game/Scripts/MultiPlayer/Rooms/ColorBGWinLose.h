#pragma once

#include "game/Prelude.h"

/// Colours the ground and the glow behind the hero of the room match's result.
class ColorBGWinLose final : public Component {
public:
    Ref<Image> matBackground, matGlow;
    Color winBackground, loseBackground, winGlow, loseGlow;

    void SetColor(bool winStatus);
};
