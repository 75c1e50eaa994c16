#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Reflect.h"

#include <limits>
#include <map>
#include <optional>

/// JSON for structs that have a RECORD list. A field may be a flag, a number, a text, an ENUM
/// (written as its name), a DateTime (ISO 8601), a Json, another record, or a vector, optional or
/// text-keyed map of these. A field whose name ends in "_" travels without it (`default_`).
///
/// Reading is lenient: unknown members are ignored, a missing or null one keeps the field's
/// default, and numbers, flags and their texts convert to each other (but never into an ExactText);
/// a flag's number is 0 or 1. A value that cannot be its field's type throws an Error that names
/// the field and never quotes the value.
namespace engine {

/// A text that only a JSON text fills, for a field where a number or flag read as its text would do
/// harm (a bearer token).
struct ExactText {
    std::string text;
};

namespace detail {

template <class T, template <class...> class Family>
inline constexpr bool kIsA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIsA<Family<Args...>, Family> = true;

constexpr std::string_view memberName(std::string_view field) {
    return field.substr(0, field.size() - field.ends_with('_'));
}

Json writeDate(DateTime time);
bool readFlag(const Json& json, std::string_view field);
std::int64_t readWhole(const Json& json, std::string_view field, std::int64_t min,
                       std::uint64_t max);
double readNumber(const Json& json, std::string_view field);
std::string readText(const Json& json, std::string_view field);
std::string readExactText(const Json& json, std::string_view field);
int readEnum(const Json& json, std::string_view field, std::span<const Enumerator> names);
DateTime readDate(const Json& json, std::string_view field);
std::span<const Json> readItems(const Json& json, std::string_view field);
void requireObject(const Json& json, std::string_view field);

template <class T>
void read(const Json& json, T& value, std::string_view field) {
    using Limits = std::numeric_limits<T>;
    if (json.isNull())
        return;
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = readFlag(json, field);
    } else if constexpr (std::integral<T>) {
        value = T(readWhole(json, field, Limits::min(), Limits::max()));
    } else if constexpr (std::floating_point<T>) {
        value = T(readNumber(json, field));
    } else if constexpr (std::same_as<T, std::string>) {
        value = readText(json, field);
    } else if constexpr (std::same_as<T, ExactText>) {
        value.text = readExactText(json, field);
    } else if constexpr (NamedEnum<T>) {
        value = T(readEnum(json, field, enumeratorsOf(value)));
    } else if constexpr (std::same_as<T, DateTime>) {
        value = readDate(json, field);
    } else if constexpr (kIsA<T, std::optional>) {
        read(json, value.emplace(), field);
    } else if constexpr (kIsA<T, std::vector>) {
        value.clear();
        for (const Json& item : readItems(json, field)) {
            typename T::value_type element{};
            read(item, element, field);
            value.push_back(std::move(element));
        }
    } else if constexpr (kIsA<T, std::map>) {
        value.clear();
        requireObject(json, field);
        for (const auto& [key, member] : json.members())
            read(member, value[key], field);
    } else {
        requireObject(json, field);
        visitFields(value, [&](std::string_view name, auto& member) {
            read(json[memberName(name)], member, name);
        });
    }
}

} // namespace detail

/// Every field, in the order of the RECORD list; an empty optional is null.
template <class T>
Json toJson(const T& value) {
    if constexpr (NamedEnum<T>) {
        return nameOf(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        return detail::writeDate(value);
    } else if constexpr (std::same_as<T, ExactText>) {
        return Json(value.text);
    } else if constexpr (detail::kIsA<T, std::optional>) {
        return value ? toJson(*value) : Json();
    } else if constexpr (detail::kIsA<T, std::vector>) {
        Json array = Json::array();
        for (const typename T::value_type& item : value)
            array.push(toJson(item));
        return array;
    } else if constexpr (detail::kIsA<T, std::map>) {
        Json object = Json::object();
        for (const auto& [key, member] : value)
            object.set(key, toJson(member));
        return object;
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        visitFields(value, [&](std::string_view name, const auto& member) {
            object.set(detail::memberName(name), toJson(member));
        });
        return object;
    } else {
        return Json(value);
    }
}

/// Changes only the fields that `json` gives.
template <class T>
void readJsonInto(const Json& json, T& value) {
    detail::read(json, value, "the record");
}

template <class T>
T fromJson(const Json& json) {
    T value{};
    readJsonInto(json, value);
    return value;
}

template <class T>
std::string toJsonText(const T& value) {
    return toJson(value).dump();
}

template <class T>
T fromJsonText(std::string_view text) {
    return fromJson<T>(Json::parse(text));
}

} // namespace engine
