/*
 * Wraps one FreeType face and converts its measures to ems. All loading goes through the same
 * flags, and unit() ties FreeType's 26.6 positions to the size chosen in the constructor, so
 * advances, rasters and the shaper's output share one scale.
 */
#include "engine/ui/text/Face.h"

#include "engine/core/Error.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

namespace engine {
namespace {

constexpr float kSubpixels = 64;
/// Advances come in 16.16 pixels, positions in 26.6.
constexpr float kAdvanceToPosition = 1.0f / 1024;

// FreeType's BGRA pixels are already multiplied by alpha, so this divides it out again: red 64 at
// alpha 128 becomes 127. The floor of 1 avoids dividing by zero where a pixel is fully clear.
Rgba pixelOf(const FT_Bitmap& bitmap, int x, int y) {
    const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {255, 255, 255, row[x]};
    const unsigned char* bgra = row + 4 * std::ptrdiff_t(x);
    const glm::ivec3 straight = glm::ivec3(bgra[2], bgra[1], bgra[0]) * 255 / std::max(+bgra[3], 1);
    return {glm::min(straight, 255), bgra[3]};
}

} // namespace

Face::Face(FT_Library library, const Path& file, int index, float boldening)
    : boldening_(boldening) {
    if (FT_New_Face(library, file.c_str(), index, &face_) != 0)
        throw Error("the font {} does not open", file.string());
    if (FT_IS_SCALABLE(face_))
        FT_Set_Pixel_Sizes(face_, 0, kPixelsPerEm);
    else
        FT_Select_Size(face_, 0);
}

Face::~Face() {
    FT_Done_Face(face_);
}

unsigned Face::glyphOf(char32_t letter) const {
    return FT_Get_Char_Index(face_, letter);
}

float Face::advanceOf(unsigned glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face_, glyph, loadFlags(), &advance);
    // An advance of 28 pixels arrives as 1835008, becomes 1792 in 26.6, and at 56 pixels to the em
    // is 0.5.
    return float(advance) * kAdvanceToPosition * unit();
}

Face::Raster Face::rasterise(unsigned glyph) const {
    auto* const slot = face_->glyph;
    if (FT_Load_Glyph(face_, glyph, loadFlags()) != 0)
        return {};
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // 0.034 ems at 56 pixels to the em is 121 units, not quite two pixels. Emboldening grows
        // the outline to the right and upwards, so moving it back by half keeps the letter centred
        // on its strokes.
        const auto strength = FT_Pos(boldening_ / unit());
        FT_Outline_Embolden(&slot->outline, strength);
        FT_Outline_Translate(&slot->outline, -strength / 2, -strength / 2);
        FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL);
    }
    // The slot belongs to the face and is overwritten by the next load, so the pixels are copied
    // out.
    Picture picture(Pixels(slot->bitmap.width, slot->bitmap.rows));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = pixelOf(slot->bitmap, x, y);
    // bitmap_top counts from the baseline up to the top row, so subtracting the height gives the
    // lower edge: 40 with 42 rows is -2.
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - picture.height());
    const float pixel = unit() * kSubpixels;
    const Rect area{corner * pixel, (corner + Vec2(picture.size())) * pixel};
    return {std::move(picture), area};
}

bool Face::isColored() const {
    return FT_HAS_COLOR(face_);
}

int Face::loadFlags() {
    return FT_LOAD_NO_HINTING | FT_LOAD_COLOR;
}

float Face::unit() const {
    return 1 / (kSubpixels * float(face_->size->metrics.y_ppem));
}

} // namespace engine
