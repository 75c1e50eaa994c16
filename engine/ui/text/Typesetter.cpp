/*
 * Sets a text into its box. Widths are measured once, in ems, so trying another font size only
 * means breaking the lines again, not shaping the letters again. The steps in set build on one
 * another through members: letters, faces, widths, possible breaks, then lines. Only the lines
 * finally chosen are placed as glyphs.
 */
#include "engine/ui/text/Typesetter.h"

#include "engine/ui/text/Scripts.h"

#include <linebreak.h>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr float kShrinkStep = 0.96f;
/// From the middle of a line down to its baseline, in ems: capitals sit centred.
constexpr float kBaselineDrop = 0.365f;
constexpr float kTolerance = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// The tolerance keeps a text that exactly fills its box from being broken or shrunk by rounding.
float limitOf(float side) {
    return side > 0 ? side + kTolerance : kUnlimited;
}

} // namespace

Typesetter::Typesetter() {
    init_linebreak();
}

void Typesetter::set(std::string_view text, const TextFormat& format, TextLayout& layout) {
    markup_.read(text, format.readsTags);
    isRightToLeft_ = readsRightToLeft(markup_.letters);
    layout.lacksGlyph = !faces_.choose(markup_.letters, format, letterFaces_);
    measure();
    findBreaks();
    layout.fontSize = largestSize(format);
    // This call is needed even after largestSize, which returns the smallest size without trying
    // it. It also leaves lines_ broken for the size in use.
    layout.overflows = !tryToFit(format, layout.fontSize);
    layout.lineCount = int(lines_.size());
    layout.glyphs.clear();

    const float pitch = layout.fontSize * format.lineHeight;
    layout.extent = {0, pitch * float(lines_.size())};
    const float excess = std::max(layout.extent.y - limitOf(format.box.y), 0.0f);
    // Without excess, align.y 1 hangs the text below the point and 0 stands it on top. Excess
    // sticks out evenly on both sides: 100 in a box of about 80 at align.y 1 starts 10 above the
    // point.
    const float top = (layout.extent.y - excess) * (1 - format.align.y) + excess / 2;
    // One line at size 20 with line height 1.2, aligned to the middle: top is 12, half the pitch
    // is 12, so the baseline is at -7.3.
    float baseline = top - pitch / 2 - layout.fontSize * kBaselineDrop;
    for (const Line& line : lines_) {
        placeLine(line, baseline, format.align.x, layout);
        baseline -= pitch;
    }
}

void Typesetter::shapeLetters(size_t first, size_t end) {
    shapedRange_ = {first, end};
    shape(std::u32string_view(markup_.letters).substr(first, end - first),
          std::span(letterFaces_).subspan(first, end - first), isRightToLeft_, shaped_);
}

// Shapes paragraph by paragraph and leaves in widthBefore_[i] the width of all letters before i.
// Advances 0.6 and 0.5 give 0, 0.6, 1.1, so any stretch's width is one subtraction. A ligature
// counts wholly on its first letter, and a line break has no width.
void Typesetter::measure() {
    const std::u32string& letters = markup_.letters;
    widthBefore_.assign(letters.size() + 1, 0);
    for (size_t first = 0; first <= letters.size(); first = shapedRange_.second + 1) {
        shapeLetters(first, std::min(letters.find('\n', first), letters.size()));
        for (const ShapedGlyph& glyph : shaped_)
            widthBefore_[first + glyph.letter + 1] += glyph.advance;
    }
    std::partial_sum(widthBefore_.begin(), widthBefore_.end(), widthBefore_.begin());
}

void Typesetter::findBreaks() {
    // The installed line breaker aborts on the halves of a flag, so it sees plain letters instead.
    breakerText_.assign(markup_.letters.begin(), markup_.letters.end());
    // Replaced one for one, so the indices into breaks_ still match the letters. No break falls
    // between two plain letters, which also keeps a flag's halves together.
    std::ranges::replace_if(breakerText_, isHalfOfFlag, 'A');
    breaks_.resize(breakerText_.size());
    set_linebreaks_utf32(breakerText_.data(), breakerText_.size(), nullptr, breaks_.data());
    // Korean is set word by word: a syllable left alone on a line reads as a word of its own.
    for (size_t i = 0; i + 1 < breakerText_.size(); ++i)
        if (isHangul(breakerText_[i]) && isHangul(breakerText_[i + 1]))
            breaks_[i] = LINEBREAK_NOBREAK;
}

// Steps down by 4% until the text fits: from 40 with a minimum of 38 it tries 40 and 38.4, then
// returns 38. A minimum above the wanted size is lowered to it, and nothing goes below 1.
float Typesetter::largestSize(const TextFormat& format) {
    const float smallest = std::max(std::min(format.minFontSize, format.fontSize), 1.0f);
    float size = std::max(format.fontSize, smallest);
    while (size > smallest && !tryToFit(format, size))
        size = std::max(size * kShrinkStep, smallest);
    return size;
}

bool Typesetter::tryToFit(const TextFormat& format, float size) {
    const float room = limitOf(format.box.x) / size;
    const bool splitsWord = breakLines(format.wraps ? room : kUnlimited);
    // The first line counts as one em and each further one as a full pitch: three lines at size 20
    // with line height 1.2 need 68.
    const float height = size * (1 + float(lines_.size() - 1) * format.lineHeight);
    // Splitting a word counts as not fitting until the minimum size is reached, so shrinking is
    // tried first.
    return (!splitsWord || size <= format.minFontSize) && height <= limitOf(format.box.y) &&
           std::ranges::max(lines_, {}, &Line::width).width <= room;
}

// Fills each line as far as it goes. With letters 1 em wide and room for 2.5, "ab cd" breaks at
// the space, while "abcd" has no chance to break, so it is split into "ab" and "cd" and the result
// is true.
bool Typesetter::breakLines(float room) {
    const std::u32string& letters = markup_.letters;
    bool splitsWord = false;
    size_t first = 0;
    size_t lastChance = 0;
    lines_.clear();
    for (size_t i = 0; i < letters.size(); ++i) {
        // Spaces and letters without width never start a new line; they may hang over the edge.
        const bool takesRoom = letters[i] != ' ' && widthBefore_[i + 1] > widthBefore_[i];
        // Asking for i > first leaves at least one letter on each line, or a letter wider than the
        // room would loop forever.
        while (takesRoom && i > first && widthBefore_[i + 1] - widthBefore_[first] > room) {
            splitsWord |= lastChance <= first;
            const size_t end = lastChance > first ? lastChance : i;
            addLine(std::exchange(first, end), end);
        }
        if (letters[i] == '\n')
            addLine(std::exchange(first, i + 1), i);
        else if (breaks_[i] == LINEBREAK_ALLOWBREAK)
            lastChance = i + 1;
    }
    // Added even for an empty text, so lines_ is never empty. Unlike in addLine, trailing spaces
    // stay, so the layout's end lies after them.
    lines_.push_back({first, letters.size(), widthBefore_.back() - widthBefore_[first]});
    return splitsWord;
}

void Typesetter::addLine(size_t first, size_t end) {
    while (end > first && markup_.letters[end - 1] == ' ')
        --end;
    lines_.push_back({first, end, widthBefore_[end] - widthBefore_[first]});
}

void Typesetter::placeLine(const Line& line, float baseline, float alignment, TextLayout& layout) {
    // A text of one line is usually still shaped from measure, so it is not shaped twice.
    if (shapedRange_ != std::pair(line.first, line.end))
        shapeLetters(line.first, line.end);
    const float size = layout.fontSize;
    const float start = -line.width * size * alignment;
    Vec2 pen{start, baseline};
    for (const ShapedGlyph& glyph : shaped_) {
        const size_t letter = line.first + glyph.letter;
        layout.glyphs.push_back(
            {glyph.face, glyph.index, letter, pen + glyph.offset * size, markup_.colors[letter]});
        pen.x += glyph.advance * size;
    }
    // Each line overwrites this, so the last one counts. Right-to-left text continues at its left
    // end.
    layout.end = isRightToLeft_ ? start : pen.x;
    layout.extent.x = std::max(layout.extent.x, line.width * size);
}

} // namespace engine
