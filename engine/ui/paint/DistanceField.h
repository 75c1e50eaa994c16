#pragma once

#include "engine/render/Picture.h"

namespace engine {

/// From a shape's coverage in alpha, a picture `spread` pixels larger on every side whose alpha is
/// a half on the shape's edge, and falls to nothing at that distance outside it.
Picture distanceField(const Picture& coverage, int spread);

} // namespace engine
