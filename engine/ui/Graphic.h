#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that is drawn: what Image and Text have in common.
class Graphic : public Widget {
public:
    Color color;
    Color gradient; ///< Multiplies the colour at the lower edge, and fades out toward the top.
};

} // namespace engine
