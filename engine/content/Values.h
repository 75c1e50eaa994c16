#pragma once

#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <string>
#include <vector>

/// How content spells plain values. Each throws Error on a malformed text. A new kind of value
/// needs only an overload of parseValue beside its type.
namespace engine {

struct LayerMask;

void parseValue(bool& value, std::string_view text);
void parseValue(int& value, std::string_view text);
void parseValue(std::int64_t& value, std::string_view text);
void parseValue(float& value, std::string_view text);
void parseValue(double& value, std::string_view text);
void parseValue(std::string& value, std::string_view text);
/// One number stands for every axis. A Vec3 given two numbers keeps its z.
void parseValue(Vec2& value, std::string_view text);
void parseValue(Vec3& value, std::string_view text);
void parseValue(Vec4& value, std::string_view text);
/// "#rgb", "#rrggbb" or "#rrggbbaa".
void parseValue(Color& value, std::string_view text);
void parseValue(LayerMask& value, std::string_view text);

int parseEnumerator(std::span<const Enumerator> choices, std::string_view text);

template <NamedEnum E>
void parseValue(E& value, std::string_view text) {
    value = E(parseEnumerator(enumeratorsOf(value), text));
}

/// The entries of a list: separated by commas if there are any, else by blanks.
std::vector<std::string_view> splitList(std::string_view text, bool entriesHoldBlanks = false);

template <class T>
inline constexpr bool kHoldsBlanks =
    std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>;

template <class T>
concept PlainValue = requires(T& value) { parseValue(value, std::string_view()); };

template <PlainValue T>
void parseValue(std::vector<T>& list, std::string_view text) {
    list.clear();
    for (const std::string_view entry : splitList(text, kHoldsBlanks<T>)) {
        T value{};
        parseValue(value, entry);
        list.push_back(std::move(value));
    }
}

} // namespace engine
