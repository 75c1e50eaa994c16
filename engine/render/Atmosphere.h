#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

/// One key light, and the light that comes from all around. What faces both gets their sum.
struct Light {
    Color key = Color::rgb(0x7d7050);
    Vec3 from{-0.42f, 0.66f, -0.62f};    ///< The direction towards the key light.
    Color fill = Color::rgb(0xadb8d1);   ///< From above.
    Color bounce = Color::rgb(0x9e96ad); ///< From below.
    Color rim = Color::rgb(0xfff4dc);

    void blendToward(const Light& other, float t);
};
RECORD(Light, key, from, fill, bounce, rim)

/// The sky's gradient, which is also what distant things fade into.
struct SkyColors {
    Color top = Color::rgb(0x2a86f0);
    Color middle = Color::rgb(0x6cc4ff);
    Color horizon = Color::rgb(0xcdeeff);
    Color below = Color::rgb(0xb4dcf5);
    float haze = 1; ///< Brings the camera's fog this many times nearer.

    void blendToward(const SkyColors& other, float t);
};
RECORD(SkyColors, top, middle, horizon, below, haze)

} // namespace engine
