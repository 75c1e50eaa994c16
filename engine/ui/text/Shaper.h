#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Face;

/// Measures are in ems.
struct ShapedGlyph {
    const Face* face;
    unsigned index;
    size_t letter; ///< The first of those that it stands for.
    float advance;
    Vec2 offset{0};
};

/// Turns one line of letters, each with its face, into glyphs from left to right.
void shape(std::u32string_view letters, std::span<Face* const> faces, bool isRightToLeft,
           std::vector<ShapedGlyph>& glyphs);

} // namespace engine
