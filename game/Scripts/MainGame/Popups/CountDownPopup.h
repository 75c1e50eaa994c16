#pragma once

#include "game/Prelude.h"

/// The 3-2-1 through which a stopped run goes on. Its clip runs on real time and calls back.
class CountDownPopup final : public Component {
public:
    static inline Ref<CountDownPopup> Instance;

    Ref<Animator> animator;
    Ref<Object> bg;
    Ref<Image> Img;
    Asset<Sprite> sprite3;
    Asset<Sound> beatSound, goSound;

    void onCreate() override;

    /// Stops time until the count is over.
    void StartCountDown();
    /// Ends a count without starting time again.
    void cancel();

    void PlayBeat();
    void ResumeGame();
    void Hide();
};
