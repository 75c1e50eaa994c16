/*
 * Rasterises a glyph the first time it is asked for and answers from the map afterwards, blanks
 * included. Letters become distance fields packed in rows on shared pages, while coloured glyphs
 * get a texture each. The deques never move their textures as they grow, so the pointers in the
 * map stay valid.
 */
#include "engine/ui/paint/GlyphAtlas.h"

#include "engine/ui/paint/DistanceField.h"
#include "engine/ui/text/Face.h"

namespace engine {

constexpr Pixels kPageSize{1024, 1024};
constexpr int kSpreadPixels = 11;

const float GlyphAtlas::kSpread = float(kSpreadPixels) / Face::kPixelsPerEm;

const GlyphAtlas::Glyph& GlyphAtlas::find(const Face& face, unsigned index) {
    const auto [entry, isNew] = glyphs_.try_emplace({&face, index});
    if (isNew)
        entry->second = add(face, index);
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::add(const Face& face, unsigned index) {
    auto [picture, area] = face.rasterise(index);
    if (picture.isEmpty())
        return {};
    if (face.isColored())
        return {&pictures_.emplace_back(std::move(picture), Texture::Filter::Mipmaps), area};
    const Picture field = distanceField(picture, kSpreadPixels);
    const Pixels corner = makeRoom(field.size());
    // makeRoom() may have added a page, so the last page is looked up only after it.
    pages_.back().update(field, corner);
    const Vec2 from = Vec2(corner) / Vec2(kPageSize);
    const Vec2 to = Vec2(corner + field.size()) / Vec2(kPageSize);
    // The area grows by the field's margin, and v is flipped because picture rows run downwards.
    return {
        &pages_.back(), {area.min - kSpread, area.max + kSpread}, {{from.x, to.y}, {to.x, from.y}}};
}

Pixels GlyphAtlas::makeRoom(Pixels size) {
    // A full row ends, and the next begins above the tallest field in it.
    if (cursor_.x + size.x > kPageSize.x)
        cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (pages_.empty() || cursor_.y + size.y > kPageSize.y) {
        pages_.emplace_back(Picture(kPageSize));
        cursor_ = {0, 0};
        shelfHeight_ = 0;
    }
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(cursor_, cursor_ + Pixels(size.x, 0));
}

} // namespace engine
