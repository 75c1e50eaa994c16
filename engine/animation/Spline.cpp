/*
 * Joins keys with cubic curves. The constructor checks the keys and gives each a slope; at then
 * finds the key before the given time and blends to the next one, by those slopes or by an easing
 * that ignores them.
 */
#include "engine/animation/Spline.h"

#include "engine/core/Error.h"

namespace engine {
namespace {

/// The harmonic mean, or 0 at a turning point: the slope that cannot overshoot.
Vec4 gentleSlope(Vec4 in, Vec4 out) {
    // Slopes of 1 and 3 give 2 * 1 * 3 / (1 + 3) = 1.5. Each of the four numbers is treated by
    // itself.
    Vec4 slope(0);
    for (int i = 0; i < 4; ++i)
        if (in[i] * out[i] > 0)
            slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    return slope;
}

} // namespace

Spline::Spline(const std::vector<float>& times, const std::vector<Vec4>& values, bool isCyclic) {
    if (values.empty() || times.size() != values.size())
        throw Error("{} times do not match {} values", times.size(), values.size());
    for (size_t i = 0; i < times.size(); ++i) {
        if (i > 0 && times[i] <= times[i - 1])
            throw Error("the times of keys must rise");
        keys_.push_back({times[i], values[i]});
    }
    for (size_t i = 1; i + 1 < keys_.size(); ++i)
        keys_[i].slope = gentleSlope(slopeAfter(i - 1), slopeAfter(i));
    // Two cyclic keys share the slope of the line between them, so the curve becomes that straight
    // line and a full turn runs at a steady speed.
    if (isCyclic && keys_.size() > 1)
        keys_.front().slope = keys_.back().slope =
            gentleSlope(slopeAfter(keys_.size() - 2), slopeAfter(0));
}

Vec4 Spline::at(float time, std::optional<Ease> ease) const {
    const size_t index = keyAt(time);
    const Key& from = keys_[index];
    // Before the first key and from the last one on, the value is held. There must be at least one
    // key.
    if (index + 1 == keys_.size() || time <= from.time)
        return from.value;
    const Key& to = keys_[index + 1];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (ease)
        return engine::mix(from.value, to.value, eased(*ease, t));
    // The slopes' share of a cubic Hermite curve; it is 0 at both keys, so their values are met
    // exactly.
    const Vec4 bulge = (from.slope * (1 - t) - to.slope * t) * (span * t * (1 - t));
    return engine::mix(from.value, to.value, t * t * (3 - 2 * t)) + bulge;
}

size_t Spline::keyAt(float time) const {
    size_t index = 0;
    while (index + 1 < keys_.size() && keys_[index + 1].time <= time)
        ++index;
    return index;
}

Vec4 Spline::slopeAfter(size_t index) const {
    const Key& from = keys_[index];
    const Key& to = keys_[index + 1];
    return (to.value - from.value) / (to.time - from.time);
}

} // namespace engine
