#pragma once

#include "game/Prelude.h"

/// Fades its object's Sky, the day, over the night sky that lies below it.
class ZSetTransparency final : public Component {
public:
    static inline Ref<ZSetTransparency> instance;

    float defaultTransparency = 1; ///< 1 is day.
    float fadeDuration = 3;

    void FadeT(float target);
    void SetT(float transparency);
    bool GetTransparacy() const;

    void onCreate() override { instance = this; }
    void onStart() override;
    void onStep() override;

private:
    float currentTransparency = 1;
    std::optional<float> toFadeTo;
    float tempDist = 0;
};
