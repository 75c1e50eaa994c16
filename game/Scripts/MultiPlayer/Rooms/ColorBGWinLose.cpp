/*
 * Tints both images from a single flag, so that ground and glow change together between the win
 * and lose pairs.
 */
#include "game/Scripts/MultiPlayer/Rooms/ColorBGWinLose.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"

COMPONENT(ColorBGWinLose, Component) {
    REQUIRED(matBackground, matGlow);
    FIELDS(winBackground, loseBackground, winGlow, loseGlow);
}

void ColorBGWinLose::SetColor(bool winStatus) {
    matBackground->color = winStatus ? winBackground : loseBackground;
    matGlow->color = winStatus ? winGlow : loseGlow;
}
