/*
 * Paints a laid-out text back to front: the shadow of all letters, then their outline, then their
 * faces. Each pass sends its glyphs through paintGlyph, which finds them in the atlas and turns a
 * weight in ems into the distance-to-coverage line that the glyph brush uses.
 */
#include "engine/ui/paint/TextPainter.h"

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/paint/GlyphAtlas.h"
#include "engine/ui/text/Face.h"

namespace engine {

/// A gradient runs over this many ems above the baseline.
constexpr float kCapitalHeight = 0.75f;

TextPainter::TextPainter(Text& text, Painter& painter)
    : text_(text), layout_(text.layout()), painter_(painter), atlas_(service<GlyphAtlas>()),
      origin_(text.origin()) {}

void TextPainter::paint() {
    const float pixel = 1 / (layout_.fontSize * painter_.pixelScale());
    // Half a pixel of the field's margin is kept for the soft edge, so very small text gets a
    // thinner outline, or none.
    const float widest = std::max(GlyphAtlas::kSpread - pixel / 2, 0.0f);
    // Outline and shadow are given for the unshrunk size. A shadow offset of 4 at size 40 becomes
    // 3 when the layout has shrunk to 30.
    const float weight = std::min(text_.outline / text_.fontSize, widest);
    if (text_.shadow != Vec2(0))
        paintBacking(text_.shadowColor, weight, text_.shadow * layout_.fontSize / text_.fontSize);
    if (weight > 0)
        paintBacking(text_.outlineColor, weight, Vec2(0));
    paintFaces();
}

void TextPainter::paintBacking(Color color, float weight, Vec2 offset) {
    color.a *= text_.color.a;
    // Coloured glyphs are pictures without a distance field, so they cannot be made bolder and get
    // no backing.
    for (const TextLayout::Glyph& glyph : layout_.glyphs)
        if (!glyph.face->isColored())
            paintGlyph(glyph, {.brush = Brush::Glyph, .color = color}, weight, offset);
}

void TextPainter::paintFaces() {
    const Color plain = Color().withAlpha(text_.color.a);
    for (const TextLayout::Glyph& glyph : layout_.glyphs) {
        Paint paint{.brush = Brush::Glyph, .color = text_.color, .gradient = text_.gradient};
        if (glyph.face->isColored())
            paint = {.brush = Brush::Picture, .color = plain};
        else if (glyph.color)
            paint.color = *glyph.color * plain;
        paintGlyph(glyph, paint, 0, Vec2(0));
    }
}

void TextPainter::paintGlyph(const TextLayout::Glyph& glyph, Paint paint, float weight,
                             Vec2 offset) {
    const GlyphAtlas::Glyph& found = atlas_.find(*glyph.face, glyph.index);
    if (!found.texture)
        return;
    const float size = layout_.fontSize;
    const float pixelsPerEm = size * painter_.pixelScale();
    const float slope = 2 * GlyphAtlas::kSpread * pixelsPerEm;
    const Vec2 pen = origin_ + glyph.pen + offset;
    paint.texture = found.texture;
    paint.uv = found.uv;
    paint.area = {pen + found.area.min * size, pen + found.area.max * size};
    // Measured from the baseline, not from the glyph's own box, so the gradient runs level along a
    // line whatever the letters' heights.
    paint.shape = {pen, pen + size * kCapitalHeight};
    // With a slope of 8 and no weight, y is -3.5: distance 0.5, the letter's edge, gives coverage
    // 0.5, and 0.5625, half a pixel further in, gives 1. The cap at 0 keeps distance 0 uncovered,
    // or the quad's border would show.
    paint.edge = {slope, std::min(0.5f - slope / 2 + weight * pixelsPerEm, 0.0f)};
    // The field's margin is left out as far as this pass does not reach into it.
    const float unused = GlyphAtlas::kSpread - weight - 1 / pixelsPerEm;
    const float inset = paint.brush == Brush::Glyph ? std::max(unused, 0.0f) * size : 0;
    painter_.fill(paint, Rect{paint.area.min + inset, paint.area.max - inset});
}

} // namespace engine
