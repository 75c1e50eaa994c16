/*
 * Moves a pattern of opacities along a row of arrows, one step per turn, for as long as the
 * routine runs.
 */
#include "game/Scripts/View/HeroLookPage/SwipeHint.h"

#include "engine/animation/Tween.h"
#include "engine/content/Register.h"
#include "engine/ui/Image.h"

COMPONENT(SwipeHint, Component) {
    REQUIRED(swipeArrowList, opacities);
}

Routine SwipeHint::fadeInTurn() {
    constexpr float kFadeSeconds = 0.2f;
    constexpr float kTurnSeconds = 0.3f;
    for (size_t index = 0;; ++index) {
        // With the default opacities, the first arrow goes 0.6, 0.2, 1 and round again, while the
        // second starts at 0.2. A fade of 0.2 seconds ends before the next turn at 0.3.
        for (size_t i = 0; i < swipeArrowList.size(); ++i)
            engine::Tween::fade(this, swipeArrowList[i], opacities[(i + index) % opacities.size()],
                                kFadeSeconds)
                .ease(engine::Ease::InSine);
        co_await waitSeconds(kTurnSeconds);
    }
}
