/*
 * Reads and changes a JSON value held in a variant: a getter looks at the alternative that is
 * there and converts it, and what does not fit reads as empty. The numeric getters build on each
 * other, asInt on asLong and asLong on asDouble. Lookups hand out pointers, references and spans
 * into the value itself, which a later set or push can invalidate.
 */
#include "engine/core/Json.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {
// Shared by failed lookups, so a chain such as json["a"]["b"] works when "a" is missing.
const Json kNull;
}

Json::Json(float number) : value_(parseNumber<double>(fmt::to_string(number)).value_or(0)) {}

Json Json::array(std::vector<Json> items) {
    Json json;
    json.value_ = std::move(items);
    return json;
}

Json Json::object(std::vector<Member> members) {
    Json json;
    json.value_ = std::move(members);
    return json;
}

std::string Json::asText() const {
    if (const auto* text = std::get_if<std::string>(&value_))
        return *text;
    return isNull() ? std::string() : dump();
}

std::int64_t Json::asLong() const {
    // Whole numbers skip asDouble, which cannot hold each one above 2^53 exactly.
    if (const auto* whole = std::get_if<std::int64_t>(&value_))
        return *whole;
    if (const auto* text = std::get_if<std::string>(&value_))
        if (const auto whole = parseNumber<std::int64_t>(trim(*text)))
            return *whole;
    // Rounds rather than truncates: 2.6 gives 3.
    return roundToLong(asDouble());
}

int Json::asInt() const {
    // Saturates instead of wrapping: 3000000000 gives 2147483647.
    return int(std::clamp<std::int64_t>(asLong(), INT_MIN, INT_MAX));
}

double Json::asDouble() const {
    if (const auto* number = std::get_if<double>(&value_))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value_)) {
        const double number = parseNumber<double>(trim(*text)).value_or(0);
        return std::isfinite(number) ? number : 0;
    }
    if (const auto* flag = std::get_if<bool>(&value_))
        return *flag;
    // No endless recursion with asLong, which returns a stored integer before it would call
    // asDouble.
    return isInteger() ? double(asLong()) : 0;
}

bool Json::asBool() const {
    // The text "true" is 0 as a number, so it needs its own test.
    return asDouble() != 0 || (isText() && toLower(trim(asText())) == "true");
}

const Json* Json::find(std::string_view name) const {
    for (const auto& [key, value] : members())
        if (key == name)
            return &value;
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    const Json* member = find(name);
    return member ? *member : kNull;
}

const Json& Json::operator[](size_t index) const {
    return index < items().size() ? items()[index] : kNull;
}

std::span<const Json> Json::items() const {
    const auto* items = std::get_if<std::vector<Json>>(&value_);
    return items ? std::span(*items) : std::span<const Json>();
}

std::span<const Json::Member> Json::members() const {
    const auto* members = std::get_if<std::vector<Member>>(&value_);
    return members ? std::span(*members) : std::span<const Member>();
}

Json& Json::set(std::string_view name, Json value) {
    if (!isObject())
        *this = object();
    // The search is linear, and a replaced member keeps its place in the order.
    auto& members = std::get<std::vector<Member>>(value_);
    const auto found = std::ranges::find(members, name, &Member::first);
    if (found == members.end())
        members.emplace_back(name, std::move(value));
    else
        found->second = std::move(value);
    return *this;
}

Json& Json::push(Json item) {
    if (!isArray())
        *this = array();
    std::get<std::vector<Json>>(value_).push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // The alternative counts as well as the value, so 1 and 1.0 differ, as do objects with the
    // same members in another order.
    return value_ == other.value_;
}

} // namespace engine
