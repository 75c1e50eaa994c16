#pragma once

#include "engine/ui/text/Faces.h"
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/Shaper.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

/// The service that shapes, wraps and shrinks texts. It keeps its working memory between them.
class Typesetter {
public:
    Typesetter();

    void set(std::string_view text, const TextFormat& format, TextLayout& layout);

private:
    /// Letters from `first` up to `end`; the width is in ems.
    struct Line {
        size_t first;
        size_t end;
        float width;
    };

    void shapeLetters(size_t first, size_t end);
    void measure();
    void findBreaks();
    float largestSize(const TextFormat& format);
    /// Breaks the lines for that size, and tells whether they fit with no word split.
    bool tryToFit(const TextFormat& format, float size);
    /// Returns whether it had to split a word.
    bool breakLines(float room);
    void addLine(size_t first, size_t end);
    void placeLine(const Line& line, float baseline, float alignment, TextLayout& layout);

    Faces faces_;
    Markup markup_;
    bool isRightToLeft_ = false;
    std::vector<Face*> letterFaces_;
    std::vector<float> widthBefore_; ///< Of all the letters before each, and then of all.
    std::vector<unsigned> breakerText_;
    std::vector<char> breaks_;
    std::vector<Line> lines_;
    std::vector<ShapedGlyph> shaped_;
    std::pair<size_t, size_t> shapedRange_;
};

} // namespace engine
