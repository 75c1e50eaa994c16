/*
 * Splits a marked-up string into letters and a colour for each, kept equally long so that one
 * index serves both. Open tags form a stack: the innermost colour applies, and a closing tag
 * brings back the one around it. A tag left open lasts to the end of the text.
 */
#include "engine/ui/text/Markup.h"

#include "engine/content/Values.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kOpening = "<color=";
constexpr std::string_view kClosing = "</color>";
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xffffff}, {"black", 0x000000},  {"red", 0xff4d5e},
    {"green", 0x3fbf3a}, {"yellow", 0xffd23c}, {"orange", 0xff9a2e},
    {"blue", 0x3aa5ff},  {"aqua", 0x3ce0e8},   {"lime", 0x9cf53c},
};

std::optional<Color> colorNamed(std::string_view name) {
    for (const auto& [known, hex] : kNamedColors)
        if (known == name)
            return Color::rgb(hex);
    const size_t digits = name.size() - 1;
    // An empty name makes digits wrap round, but it fails the test for '#' first.
    if (!name.starts_with('#') || (digits != 3 && digits != 6 && digits != 8) ||
        name.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos)
        return {};
    Color color;
    parseValue(color, name);
    return color;
}

} // namespace

void Markup::read(std::string_view text, bool readsTags) {
    letters.clear();
    colors.clear();
    open_.clear();
    while (!text.empty()) {
        if (readsTags && takeTag(text))
            continue;
        letters += takeCharacter(text);
        colors.push_back(open_.empty() ? std::nullopt : std::optional(open_.back()));
    }
}

bool Markup::takeTag(std::string_view& text) {
    // With no colour open, a closing tag falls through and is read as ordinary letters.
    if (text.starts_with(kClosing) && !open_.empty()) {
        open_.pop_back();
        text.remove_prefix(kClosing.size());
        return true;
    }
    const size_t end = text.starts_with(kOpening) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return false;
    // In "<color=red>Hi" the '>' is at 10, so the name is the 3 characters from 7, and 11 are
    // removed below.
    const auto color = colorNamed(text.substr(kOpening.size(), end - kOpening.size()));
    // Nothing has been consumed yet, so the caller takes the '<' as a letter and goes on from the
    // next character.
    if (!color)
        return false;
    open_.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

} // namespace engine
