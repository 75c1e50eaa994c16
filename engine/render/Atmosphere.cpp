/*
 * Blends one set of light or sky values towards another in place, with t as the other's share.
 */
#include "engine/render/Atmosphere.h"

namespace engine {

void Light::blendToward(const Light& other, float t) {
    // A colour missing from this list would keep its own value.
    for (const auto color : {&Light::key, &Light::fill, &Light::bounce, &Light::rim})
        this->*color = mix(this->*color, other.*color, t);
    from = glm::mix(from, other.from, t);
}

void SkyColors::blendToward(const SkyColors& other, float t) {
    for (const auto color :
         {&SkyColors::top, &SkyColors::middle, &SkyColors::horizon, &SkyColors::below})
        this->*color = mix(this->*color, other.*color, t);
    haze = mix(haze, other.haze, t);
}

} // namespace engine
