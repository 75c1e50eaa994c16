#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Turns its object for as long as it shows, paused game or not.
class Spinner final : public Widget {
public:
    float speed = 360; ///< Degrees a second, clockwise.

    void animate(float seconds) override;
};

} // namespace engine
