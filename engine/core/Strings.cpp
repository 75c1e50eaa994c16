/*
 * Trims, splits, joins and rewrites text. What trim, split and words return points into the
 * caller's text, which must outlive it; the others build new strings.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result)
        if (c >= fromA && c <= fromA + ('z' - 'a'))
            c = char(c - fromA + toA);
    return result;
}

} // namespace

std::string_view trim(std::string_view text) {
    // In text that is all blanks the search gives npos, and min() turns that into removing
    // everything.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For an empty view the search gives npos, and npos + 1 wraps to 0, so the result is empty
    // too.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos;
         text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // The rest after the last separator is added even when empty, so there is at least one piece
    // and a caller may read the first unchecked.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!(text = trim(text)).empty()) {
        pieces.push_back(text.substr(0, text.find_first_of(kBlanks)));
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces.begin(), pieces.end(), separator));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever, so it leaves the text unchanged. The search goes
    // on behind each match, so inserted text is not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

} // namespace engine
