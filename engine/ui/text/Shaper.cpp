/*
 * Turns a line of letters into positioned glyphs by one of two ways. Lines with digits whose
 * characters need no context map letter by letter to glyphs; others go through Raqm, which handles
 * direction, ligatures and kerning. Both give advances in ems and letter indices relative to the
 * line, so callers need not know which way was taken.
 */
#include "engine/ui/text/Shaper.h"

#include "engine/ui/text/Face.h"
#include "engine/ui/text/Scripts.h"

#include <raqm.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

/// Scores and countdowns change every frame. They do without kerning, and so without the shaper
/// and its allocations.
bool isPlainFigure(std::u32string_view letters) {
    // "3:07" passes, while "Level" has no digit and is shaped in full. An empty line does not pass
    // either.
    return letters.find_first_of(U"0123456789") != std::u32string_view::npos &&
           std::ranges::all_of(letters, standsAlone);
}

void shapePlainly(std::u32string_view letters, std::span<Face* const> faces,
                  std::vector<ShapedGlyph>& glyphs) {
    for (size_t i = 0; i < letters.size(); ++i) {
        const unsigned index = faces[i]->glyphOf(letters[i]);
        glyphs.push_back({faces[i], index, i, faces[i]->advanceOf(index)});
    }
}

void shapeFully(std::u32string_view letters, std::span<Face* const> faces, bool isRightToLeft,
                std::vector<ShapedGlyph>& glyphs) {
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> line(raqm_create(), raqm_destroy);
    raqm_set_text(line.get(), reinterpret_cast<const uint32_t*>(letters.data()), letters.size());
    raqm_set_par_direction(line.get(), isRightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(line.get(), Face::loadFlags());
    // Faces are set one letter at a time, so there must be a face for each letter, and none may be
    // null.
    for (size_t i = 0; i < letters.size(); ++i)
        raqm_set_freetype_face_range(line.get(), faces[i]->native(), i, 1);
    size_t count = 0;
    // If the layout fails, count stays 0 and the line yields no glyphs.
    const raqm_glyph_t* shaped =
        raqm_layout(line.get()) ? raqm_get_glyphs(line.get(), &count) : nullptr;
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        // Control characters and selectors have done their work in shaping; their glyphs would
        // only show as boxes or gaps.
        if (isInvisible(letters[glyph.cluster]))
            continue;
        // Raqm reports the FreeType face, so this finds its Face again. One is always there, as
        // the faces set above came from the same list. Its own unit is needed because faces in one
        // line may differ in pixels per em.
        const auto face = std::ranges::find(faces, glyph.ftface, &Face::native);
        const float unit = (*face)->unit();
        glyphs.push_back({*face, glyph.index, glyph.cluster, float(glyph.x_advance) * unit,
                          Vec2(glyph.x_offset, glyph.y_offset) * unit});
    }
}

} // namespace

void shape(std::u32string_view letters, std::span<Face* const> faces, bool isRightToLeft,
           std::vector<ShapedGlyph>& glyphs) {
    glyphs.clear();
    if (isPlainFigure(letters))
        shapePlainly(letters, faces, glyphs);
    else if (!letters.empty())
        shapeFully(letters, faces, isRightToLeft, glyphs);
}

} // namespace engine
