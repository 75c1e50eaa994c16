/*
 * Turns content text or a list of keys into a number as a function of time. Keys are kept in a
 * Spline, which decides the value whenever it holds any; otherwise the easing does.
 */
#include "engine/animation/Curve.h"

#include "engine/content/Values.h"
#include "engine/core/Strings.h"

namespace engine {

Curve::Curve(const std::vector<Vec2>& keys) {
    std::vector<float> times;
    std::vector<Vec4> values;
    for (const Vec2 key : keys) {
        times.push_back(key.x);
        values.push_back(toVec4(key.y));
    }
    keys_ = Spline(times, values);
}

float Curve::evaluate(float time) const {
    return keys_.isEmpty() ? eased(ease_, time, overshoot_) : keys_.at(time).x;
}

void parseValue(Curve& curve, std::string_view text) {
    const std::vector<std::string_view> pieces = words(text);
    // A comma marks a list of keys: "0 0, 1 1" goes to the spline, while "OutBack 3" is read as an
    // easing with its overshoot.
    if (pieces.empty() || text.find(',') != std::string_view::npos) {
        std::vector<Vec2> keys;
        parseValue(keys, text);
        curve = Curve(keys);
        return;
    }
    Ease ease{};
    float overshoot = kDefaultOvershoot;
    parseValue(ease, pieces.front());
    if (pieces.size() > 1)
        parseValue(overshoot, pieces[1]);
    curve = Curve(ease, overshoot);
}

} // namespace engine
