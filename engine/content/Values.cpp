/*
 * Turns the text of content fields into numbers, vectors, colours, enumerators and lists. Numeric
 * overloads share one checked parser, and the vector overloads run it once per axis. Malformed
 * text ends in an Error that quotes it. Lists are only cut into entries here; the vector template
 * in the header parses each entry with the overload for its type.
 */
#include "engine/content/Values.h"

#include "engine/core/Strings.h"
#include "engine/scene/Layers.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class T>
T number(std::string_view text) {
    const std::optional<T> value = parseNumber<T>(trim(text));
    // Infinity and NaN are refused too, even if the number parser accepts them.
    if (!value || !std::isfinite(double(*value)))
        throw Error("\"{}\" is not a {}number", text, std::is_integral_v<T> ? "whole " : "");
    return *value;
}

// Accepts one number for all axes, or from `fewest` up to the vector's length. Axes without a
// number keep what the caller had in `value`: "3 4" read into a Vec3 of (0, 0, 7) gives (3, 4, 7).
template <class Vector>
void parseVector(Vector& value, std::string_view text, size_t fewest) {
    const auto parts = words(text);
    if (parts.size() == 1)
        value = Vector(number<float>(parts[0]));
    else if (parts.size() < fewest || parts.size() > size_t(Vector::length()))
        throw Error("\"{}\" is not {} numbers", text, Vector::length());
    else
        for (size_t axis = 0; axis < parts.size(); ++axis)
            value[int(axis)] = number<float>(parts[axis]);
}

} // namespace

void parseValue(bool& value, std::string_view text) {
    if (text != "true" && text != "false" && text != "1" && text != "0")
        throw Error("\"{}\" is neither true nor false", text);
    value = text == "true" || text == "1";
}

void parseValue(int& value, std::string_view text) {
    value = number<int>(text);
}

void parseValue(std::int64_t& value, std::string_view text) {
    value = number<std::int64_t>(text);
}

void parseValue(float& value, std::string_view text) {
    value = number<float>(text);
}

void parseValue(double& value, std::string_view text) {
    value = number<double>(text);
}

void parseValue(std::string& value, std::string_view text) {
    value = text;
}

void parseValue(Vec2& value, std::string_view text) {
    parseVector(value, text, 2);
}

void parseValue(Vec3& value, std::string_view text) {
    parseVector(value, text, 2);
}

void parseValue(Vec4& value, std::string_view text) {
    parseVector(value, text, 4);
}

void parseValue(Color& value, std::string_view text) {
    // Without the leading "#" no digits remain, so the length check below refuses the text.
    std::string digits(text.starts_with('#') ? text.substr(1) : "");
    // "#f80" grows to "ff8800" here and to "ff8800ff" below, which makes a colour without alpha
    // opaque.
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hex digit, so all eight were read only if
    // it reached the end.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        throw Error("\"{}\" is not a colour", text);
    // The low byte is alpha; shifting it out leaves the 0xRRGGBB that rgb() expects.
    value = Color::rgb(rgba >> 8).withAlpha(float(rgba & 255) / 255);
}

void parseValue(LayerMask& value, std::string_view text) {
    value = LayerMask::parse(text);
}

int parseEnumerator(std::span<const Enumerator> choices, std::string_view text) {
    std::vector<std::string> names;
    for (const Enumerator& choice : choices)
        if (choice.name == text)
            return choice.value;
    // The names are gathered only after the search has failed, for the message. The match is
    // exact, including case.
    for (const Enumerator& choice : choices)
        names.emplace_back(choice.name);
    throw Error("\"{}\" is none of {}", text, join(names, ", "));
}

std::vector<std::string_view> splitList(std::string_view text, bool entriesHoldBlanks) {
    // Blank text goes through words() so that it does not become a list with one empty entry. With
    // entriesHoldBlanks, "1 2, 3 4" gives "1 2" and "3 4", and "1 2" stays one entry. The entries
    // are views into `text`, which must outlive them.
    if (trim(text).empty() || (!entriesHoldBlanks && text.find(',') == std::string_view::npos))
        return words(text);
    auto entries = split(text, ',');
    std::ranges::transform(entries, entries.begin(), trim);
    return entries;
}

} // namespace engine
