#pragma once

#include "engine/animation/Spline.h"

namespace engine {

/// A number as a function of time; linear from 0 to 1 unless it is given a shape. Content writes an
/// easing ("OutQuad", or "OutBack 3" with an overshoot) or keys of time and value ("0 0, 0.6 1.2, 1
/// 1").
class Curve {
public:
    Curve(Ease ease = Ease::Linear, float overshoot = kDefaultOvershoot)
        : ease_(ease), overshoot_(overshoot) {}
    explicit Curve(const std::vector<Vec2>& keys);

    /// Beyond its ends the curve holds their values.
    float evaluate(float time) const;

private:
    Ease ease_ = Ease::Linear;
    float overshoot_ = kDefaultOvershoot;
    Spline keys_;
};

void parseValue(Curve& curve, std::string_view text);

} // namespace engine
