#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

/// Fades a sky in over those beneath it, and out again. It starts unseen.
class ChangeSkyBox final : public Component {
public:
    Asset<Material> skyboxMaterial;
    float fadeDuration = 2;

    void onStart() override;

    void StartFadeIn() { fade(0, 1); }
    void StartFadeOut() { fade(1, 0); }

private:
    void fade(float from, float to);

    Tween fade_;
};
