#pragma once

#include "engine/core/Files.h"
#include "engine/render/Picture.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// One opened font file. Its measures are in ems.
class Face {
public:
    /// Outlines are rasterised with this many pixels to the em.
    static constexpr int kPixelsPerEm = 56;

    struct Raster {
        Picture picture; ///< White with the coverage as alpha, or the glyph's own colours.
        Rect area;       ///< Where it lies, from the pen.
    };

    /// `boldening` widens every stroke by that many ems. Throws Error when the file does not open.
    Face(FT_LibraryRec_* library, const Path& file, int index, float boldening);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    /// 0 when it has none.
    unsigned glyphOf(char32_t letter) const;
    float advanceOf(unsigned glyph) const;
    Raster rasterise(unsigned glyph) const;
    bool isColored() const;

    /// For the shaper: the face, the flags to load with, and its positions' unit in ems.
    FT_FaceRec_* native() const { return face_; }
    static int loadFlags();
    float unit() const;

private:
    FT_FaceRec_* face_ = nullptr;
    float boldening_;
};

} // namespace engine
