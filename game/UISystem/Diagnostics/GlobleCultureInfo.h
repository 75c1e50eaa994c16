#pragma once

#include "game/Prelude.h"

namespace Trevanto {

/// Makes numbers and dates read and write the same on every device.
class GlobleCultureInfo : public Component {
public:
    void onCreate() override;
};

} // namespace Trevanto
