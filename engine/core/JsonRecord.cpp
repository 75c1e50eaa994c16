/*
 * Converts one JSON value into the value of one record field, or throws an Error that names the
 * field. The readers check first that the value suits the field, and then let Json's lenient
 * getters convert it. The check has to come first, because those getters turn an unreadable number
 * into 0 and would hide the mistake.
 */
#include "engine/core/JsonRecord.h"

#include "engine/core/Dates.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace engine::detail {
namespace {

[[noreturn]] void fail(std::string_view field, std::string_view kind) {
    throw Error("unreadable JSON: {} is not {}", field, kind);
}

void require(bool holds, std::string_view field, std::string_view kind) {
    if (!holds)
        fail(field, kind);
}

/// Servers write an empty text for a number or a date that they do not have.
bool isBlank(const Json& json) {
    return json.isText() && trim(json.asText()).empty();
}

bool isNumeric(const Json& json) {
    if (!json.isText())
        return json.isNumber() || json.isBool();
    const auto number = parseNumber<double>(trim(json.asText()));
    // A text of an infinity or NaN is refused here, as asDouble would quietly make it 0.
    return isBlank(json) || (number && std::isfinite(*number));
}

} // namespace

Json writeDate(DateTime time) {
    return toIsoText(time);
}

// A flag decides, so a number that is neither 0 nor 1 is unreadable rather than true.
bool readFlag(const Json& json, std::string_view field) {
    // A JSON flag's text is "true" or "false" too, so one comparison serves both flags and texts.
    const std::string word = toLower(trim(json.asText()));
    const bool isBit =
        isNumeric(json) && (isBlank(json) || json.asDouble() == 0 || json.asDouble() == 1);
    require(word == "true" || word == "false" || isBit, field, "a flag");
    return json.asBool();
}

std::int64_t readWhole(const Json& json, std::string_view field, std::int64_t min,
                       std::uint64_t max) {
    const double number = readNumber(json, field);
    // Checked before the caller narrows the result: 300 for an 8-bit field throws instead of
    // wrapping.
    require(number >= double(min) && number <= double(max), field, "in range");
    return json.asLong();
}

double readNumber(const Json& json, std::string_view field) {
    require(isNumeric(json), field, "a number");
    return json.asDouble();
}

std::string readText(const Json& json, std::string_view field) {
    // Without this, asText would return an array or object as its JSON.
    require(!json.isArray() && !json.isObject(), field, "a text");
    return json.asText();
}

std::string readExactText(const Json& json, std::string_view field) {
    require(json.isText(), field, "a text");
    return json.asText();
}

int readEnum(const Json& json, std::string_view field, std::span<const Enumerator> names) {
    const std::string name = toLower(json.asText());
    for (const Enumerator& each : names)
        if (toLower(each.name) == name)
            return each.value;
    // Names are tried first, ignoring case. A number need not belong to a listed name.
    require(isNumeric(json), field, "a known name");
    return json.asInt();
}

DateTime readDate(const Json& json, std::string_view field) {
    // A blank text is a default DateTime, not an error.
    const auto time = isBlank(json) ? DateTime() : parseIsoTime(json.asText());
    if (!time)
        fail(field, "a date");
    return *time;
}

std::span<const Json> readItems(const Json& json, std::string_view field) {
    // items() alone would read a non-array as an empty list. The returned span points into `json`,
    // which must outlive it.
    require(json.isArray(), field, "a list");
    return json.items();
}

void requireObject(const Json& json, std::string_view field) {
    require(json.isObject(), field, "an object");
}

} // namespace engine::detail
