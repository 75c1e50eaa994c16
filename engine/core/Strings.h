#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string_view trim(std::string_view text);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The pieces between runs of white space. They point into `text`.
std::vector<std::string_view> words(std::string_view text);
std::string join(std::span<const std::string> pieces, std::string_view separator);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These two change ASCII letters only.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// The number that the whole of `text` spells, whatever the locale.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace engine
