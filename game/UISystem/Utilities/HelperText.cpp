/*
 * Checks and cleans texts; user names and passwords share one test, which differs only in the
 * extra characters it allows.
 */
#include "game/UISystem/Utilities/HelperText.h"

#include <algorithm>
#include <regex>

namespace Helper {
namespace {

bool isMadeOfLettersDigitsAnd(std::string_view others, std::string_view text) {
    // `all_of` alone would accept an empty text. The cast is needed because isalnum is undefined
    // for negative chars.
    return !text.empty() && std::ranges::all_of(text, [others](char c) {
        return std::isalnum(std::uint8_t(c)) || others.find(c) != std::string_view::npos;
    });
}

} // namespace

int LetterToASCII(std::string_view text, int index) {
    // A negative index turns into a huge one, so `at` throws for that too.
    return std::uint8_t(text.at(size_t(index)));
}

std::string RemoveWhitespace(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char c) { return std::isspace(std::uint8_t(c)); });
    return kept;
}

bool IsEmail(const std::string& text) {
    constexpr size_t kLongestAddress = 254;
    // Built once, at the first call, because compiling a pattern is slow.
    static const std::regex pattern(MatchEmailPattern);
    return text.size() <= kLongestAddress && std::regex_match(text, pattern);
}

bool ValidateUsername(std::string_view text) {
    return isMadeOfLettersDigitsAnd(" #!@_", text);
}

bool ValidatePassword(std::string_view text) {
    return isMadeOfLettersDigitsAnd("", text);
}

bool ValidateAge(std::string_view text) {
    return text.find_first_of("0123456789") != std::string_view::npos;
}

} // namespace Helper
