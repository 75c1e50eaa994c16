#pragma once

#include "game/Scripts/View/HeroDisplay.h"

class EffectUpScore;

/// Celebrates a new best score, before the mystery boxes or the result.
class PageHighScore final : public Component {
public:
    Ref<EffectUpScore> textHighScore;
    Ref<Object> stage; ///< The hero's parent, in whose space the points are.
    Vec3 pointBeginHero{0}, pointShowHero{0}, angleBeginHero{0};
    float speedMove = 3;

    void onFrame() override;

    void CallStart();
    void TapToContinue();

private:
    void MovePageOver();

    HeroDisplay myHero;
};
