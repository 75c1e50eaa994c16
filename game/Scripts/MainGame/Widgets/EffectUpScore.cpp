/*
 * Adds an equal share of the score to the label at each step, while the font grows for one half of
 * the effect and shrinks for the other. StartEffect arms it, and finish disarms it.
 */
#include "game/Scripts/MainGame/Widgets/EffectUpScore.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"

COMPONENT(EffectUpScore, Component) {
    FIELDS(timeEffect, addSizeFont);
}

void EffectUpScore::onCreate() {
    myText = object().get<Text>();
    oldSize = myText->fontSize;
}

void EffectUpScore::StartEffect(float score) {
    scoreNew = score;
    scoreRun = 0;
    runTime = 0;
    mesEffect = runUp = true;
}

void EffectUpScore::onStep() {
    if (!mesEffect)
        return;
    scoreRun += scoreNew / float(timeEffect);
    myText->format("{}", roundToLong(scoreRun));
    if (runTime < timeHalfEffect()) {
        ++runTime;
        // With the defaults the half is 5 steps, so each step changes the size by 5 / 5 = 1.
        const float stepSize = float(addSizeFont) / float(timeHalfEffect());
        myText->fontSize = float(roundToInt(myText->fontSize + (runUp ? stepSize : -stepSize)));
    } else if (std::exchange(runUp, false)) {
        runTime = 0;
    } else {
        finish();
    }
}

void EffectUpScore::finish() {
    mesEffect = false;
    // Set from the stored values, as the sum of shares and rounded sizes need not land on them.
    myText->format("{}", roundToLong(scoreNew));
    myText->fontSize = float(roundToInt(oldSize));
}
