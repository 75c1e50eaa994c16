#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Removes the first character of a text that is not empty. A malformed byte reads as U+FFFD.
char32_t takeCharacter(std::string_view& text);

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view letters);

} // namespace engine
