#pragma once

#include "engine/core/Reflect.h"

namespace engine {

/// How progress follows time. After Linear, each family has its In, Out and InOut, in that order.
ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
     InOutCubic, InQuart, OutQuart, InOutQuart, InBack, OutBack, InOutBack, InElastic, OutElastic,
     InOutElastic, InBounce, OutBounce, InOutBounce, Flash)

/// Makes the Back easings overshoot by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The progress at the time fraction `t`: exactly 0 up to 0, and exactly 1 from 1 on.
float eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

} // namespace engine
