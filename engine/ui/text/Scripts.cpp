/*
 * Answers questions about single characters by looking them up in small tables of code point
 * ranges. Both ends of a range belong to it, and a character may be in several tables: a
 * zero-width joiner is both invisible and clinging.
 */
#include "engine/ui/text/Scripts.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kIdeographs[] = {{0x3400, 0x9fff}};
constexpr Range kHangul[] = {{0x1100, 0x11ff}, {0x3130, 0x318f}, {0xac00, 0xd7a3}};
constexpr Range kFlagHalves[] = {{0x1f1e6, 0x1f1ff}};
constexpr Range kInvisible[] = {{0, 0x1f},        {0x200b, 0x200f}, {0x2028, 0x202e},
                                {0x2060, 0x2069}, {0xfe00, 0xfe0f}, {0xe0000, 0xe007f}};
constexpr Range kClinging[] = {{0x300, 0x36f},   {0x200c, 0x200d},   {0x20e3, 0x20e3},
                               {0xfe00, 0xfe0f}, {0x1f3fb, 0x1f3ff}, {0xe0020, 0xe007f}};
// The gaps matter: combining marks such as 0x300 to 0x36f and 0x3099 are left out, since they must
// be placed against the letter before them. A range added here bypasses the shaper in texts with
// digits.
constexpr Range kUnshaped[] = {{0x20, 0x2ff},    {0x400, 0x482},   {0x1e00, 0x1eff},
                               {0x3000, 0x3029}, {0x3041, 0x3096}, {0x30a0, 0xd7a3},
                               {0xff01, 0xff5e}};
constexpr Range kRightToLeft[] = {{0x590, 0x8ff}, {0xfb1d, 0xfdff}, {0xfe70, 0xfefc}};
// Must cover all of kRightToLeft, or readsRightToLeft would pass over such a letter and judge by a
// later one.
constexpr Range kLetters[] = {
    {'A', 'Z'}, {'a', 'z'}, {0xc0, 0x1fff}, {0x3040, 0xfdff}, {0xfe70, 0xfefc}};

bool isIn(std::span<const Range> ranges, char32_t letter) {
    return std::ranges::any_of(
        ranges, [&](Range range) { return letter >= range.first && letter <= range.last; });
}

} // namespace

bool isIdeograph(char32_t letter) {
    return isIn(kIdeographs, letter);
}

bool isHangul(char32_t letter) {
    return isIn(kHangul, letter);
}

bool isHalfOfFlag(char32_t letter) {
    return isIn(kFlagHalves, letter);
}

bool isInvisible(char32_t letter) {
    return isIn(kInvisible, letter);
}

bool clingsToPrevious(char32_t letter) {
    return isIn(kClinging, letter);
}

bool standsAlone(char32_t letter) {
    return isIn(kUnshaped, letter);
}

bool readsRightToLeft(std::u32string_view text) {
    // Digits, spaces and common punctuation are skipped, so "12" followed by a Hebrew word reads
    // right to left. A text without letters reads left to right.
    const auto first = std::ranges::find_if(text, [](char32_t c) { return isIn(kLetters, c); });
    return first != text.end() && isIn(kRightToLeft, *first);
}

} // namespace engine
