/*
 * Shapes progress between 0 and 1. Each family has a formula for its In form only, and eased
 * mirrors that to get Out and InOut. It finds family and form from the position of the name in
 * Ease, so Family and End must keep the same order as those names.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Back, Elastic, Bounce };
enum class End { In, Out, Both };
constexpr int kEndCount = 3;
constexpr float kPi = std::numbers::pi_v<float>;

/// A ball dropped at 0 that lands at 1 after three ever lower hops.
float dropAndBounce(float t) {
    constexpr float kFalls = 2.75f; // The whole time, counted in first falls.
    const float x = t * kFalls;
    // A parabola that touches 1 at both ends of the hop and dips by half * half in its middle: the
    // first, from 1 to 2, falls to 0.75 at 1.5.
    const auto hop = [x](float middle, float half) {
        return 1 - half * half + (x - middle) * (x - middle);
    };
    return x < 1      ? x * x
           : x < 2    ? hop(1.5f, 0.5f)
           : x < 2.5f ? hop(2.25f, 0.25f)
                      : hop(2.625f, 0.125f);
}

float easeIn(Family family, float t, float overshoot) {
    constexpr float kElasticPeriod = 0.3f;
    constexpr float kElasticGrowth = 10;
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Back:
        return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Elastic:
        // At t = 0 this comes to about -0.0005 and not 0, which is one reason why eased answers
        // for the ends itself.
        return std::exp2(kElasticGrowth * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Family::Bounce:
        return 1 - dropAndBounce(1 - t);
    }
    return t;
}

/// There, back, and there again.
float flash(float t) {
    constexpr float kSweeps = 3;
    return 1 - std::abs(std::fmod(t * kSweeps, 2.f) - 1);
}

} // namespace

float eased(Ease ease, float t, float overshoot) {
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    if (ease == Ease::Linear || ease == Ease::Flash)
        return ease == Ease::Linear ? t : flash(t);
    // OutBack has index 13: 13 / 3 = 4 is Back, and 13 % 3 = 1 is Out.
    const int index = int(ease) - int(Ease::InSine);
    const auto in = [&](float x) { return easeIn(Family(index / kEndCount), x, overshoot); };
    const End end = End(index % kEndCount);
    // InOutQuad at 0.75 takes the second half: 1 - in(0.5) / 2 = 0.875.
    if (end == End::Both)
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    return end == End::In ? in(t) : 1 - in(1 - t);
}

} // namespace engine
