#pragma once

#include "tools/packer/model/Surface.h"

namespace packer {

/// The corners of a simple polygon in the xy plane, in either order. It need not be convex.
using Outline = std::vector<Vec2>;

/// Centred on z = 0. With no depth it is one face, towards -z.
Surface extrude(Outline outline, float depth, float bevel = 0);

} // namespace packer
