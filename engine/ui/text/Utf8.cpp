/*
 * Turns UTF-8 into code points and back. Each pass of the decoder drops at least one byte from the
 * front of the view, so malformed input cannot stall it.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

namespace engine {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCharacter = 0x10ffff;

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;
    char32_t letter = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, because it may start the next character: c3 41
        // reads as U+FFFD and then A.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return kReplacement;
        letter = letter << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return letter <= kLastCharacter ? letter : kReplacement;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty())
        letters += takeCharacter(text);
    return letters;
}

std::string encodeUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) {
        const int trailing = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
        // The shift makes the lead byte's marks, cut to one byte by the cast: U+20AC has two
        // trailing bytes, 0xff80 >> 2 ends in e0, and the text becomes e2 82 ac.
        text += char(trailing == 0 ? letter : 0xff80 >> trailing | letter >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            text += char(0x80 | (letter >> 6 * i & 0x3f));
    }
    return text;
}

} // namespace engine
