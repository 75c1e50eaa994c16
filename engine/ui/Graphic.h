#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that is drawn: what Image and Text have in common.
class Graphic : public Widget {
public:
    Color color;
    Color gradient; ///< Multiplies the colour at the lower edge, and fades out toward the top.
    Vec2 shadow{0}; ///< How far off the shadow falls; 0 is none.
    Color shadowColor{0, 0, 0, 0.3f};
};

} // namespace engine
