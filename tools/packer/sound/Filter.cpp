/*
 * Filters a signal sample by sample, with band_ and low_ carrying the state between calls; until
 * setCutoff is called gain_ is 0 and the low and band passes give 0.
 */
#include "tools/packer/sound/Filter.h"

#include "tools/packer/sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace packer::sound {

void Filter::setCutoff(float hertz) {
    constexpr float kHighestCutoff = 0.45f * kRate;
    // The tangent grows without bound towards half the sample rate, hence the limit.
    gain_ = std::tan(kTurn / 2 * std::min(hertz, kHighestCutoff) / kRate);
}

float Filter::next(float input) {
    const float high =
        (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
    const float band = gain_ * high + band_;
    const float low = gain_ * band + low_;
    band_ = gain_ * high + band;
    low_ = gain_ * band + low;
    return pass_ == Pass::Low ? low : pass_ == Pass::Band ? band * damping_ : high;
}

} // namespace packer::sound
