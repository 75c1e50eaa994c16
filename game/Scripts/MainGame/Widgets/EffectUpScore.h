#pragma once

#include "game/Prelude.h"

/// Counts the label on its object up to a number, while its letters swell and shrink again.
class EffectUpScore final : public Component {
public:
    int timeEffect = 10; ///< In steps.
    int addSizeFont = 5;

    void onCreate() override;
    void onStep() override;

    void StartEffect(float score);

private:
    int timeHalfEffect() const { return std::max(timeEffect / 2, 1); }
    void finish();

    Ref<Text> myText;
    float oldSize = 20;
    bool mesEffect = false;
    bool runUp = true;
    int runTime = 0;
    float scoreNew = 0;
    float scoreRun = 0;
};
