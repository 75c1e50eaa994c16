#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace engine {

class Face;
class Font;

/// Everything but the text that decides where glyphs go.
struct TextFormat {
    const Font* font = nullptr;
    Vec2 box{0}; ///< A side of 0 sets no limit.
    Vec2 align{0.5f};
    float fontSize = 0;
    float minFontSize = 0;
    float lineHeight = 0;
    bool wraps = true;
    bool readsTags = true;
    bool isChinese = false; ///< Ideographs take their Chinese forms.

    bool operator==(const TextFormat&) const = default;
};

/// A text that has been set. Places count from the point of its box that it is aligned to.
struct TextLayout {
    struct Glyph {
        const Face* face;
        unsigned index;
        size_t letter;
        Vec2 pen; ///< On the baseline.
        std::optional<Color> color;
    };

    std::vector<Glyph> glyphs; ///< Line by line, from left to right.
    Vec2 extent{0};
    float fontSize = 0; ///< After shrinking.
    float end = 0;      ///< The x at which the next letter would go.
    int lineCount = 0;
    bool overflows = false;
    bool lacksGlyph = false;
};

} // namespace engine
