#pragma once

#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

class GlyphAtlas;
class Text;

/// Paints one Text in passes, so that no letter's outline lies over its neighbour's face.
class TextPainter {
public:
    TextPainter(Text& text, Painter& painter);

    void paint();

private:
    /// Every letter `weight` ems bolder, in one colour.
    void paintBacking(Color color, float weight, Vec2 offset);
    void paintFaces();
    void paintGlyph(const TextLayout::Glyph& glyph, Paint paint, float weight, Vec2 offset);

    const Text& text_;
    const TextLayout& layout_;
    Painter& painter_;
    GlyphAtlas& atlas_;
    Vec2 origin_;
};

} // namespace engine
