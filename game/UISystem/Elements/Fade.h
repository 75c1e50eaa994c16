/*
 * Declares an image fade whose start, target and resting alpha are set separately.
 */
#pragma once

#include "game/UISystem/Elements/Animatable.h"

namespace UISystem {

/// Fades the element's image.
class Fade : public Animatable {
public:
    float fromAlpha = 0;
    float toAlpha = 1;
    // Set at the end or on a stop, even where it differs from toAlpha.
    float finalAlpha = 1;

    void OnAnimationStarted() override;
    void OnAnimationEnded() override;
    void OnAnimationRunning(float progress) override;

private:
    void SetAlpha(float alpha);
};

} // namespace UISystem
