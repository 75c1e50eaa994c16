#pragma once

#include "engine/core/Error.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value of any shape, whose members keep their order. Reading never throws: what is
/// missing is null, and null reads as empty. For structs, see JsonRecord.h.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(bool flag) : value_(flag) {}
    Json(std::integral auto number) : value_(std::int64_t(number)) {}
    Json(double number) : value_(number) {}
    /// Keeps the digits that a person would write: 0.1, not 0.10000000149.
    Json(float number);
    Json(std::string text) : value_(std::move(text)) {}
    Json(std::string_view text) : value_(std::string(text)) {}
    Json(const char* text) : value_(std::string(text)) {}

    static Json array(std::vector<Json> items = {});
    /// Json::object({{"type", "weekly"}, {"page", 1}})
    static Json object(std::vector<Member> members = {});

    /// Reading refuses more than this in one array or object: far more than any reply, event or
    /// data file holds, so that no message costs much memory or time.
    static constexpr size_t kMostEntries = 100'000;

    /// Throws an Error that does not quote the text, which may be private. The value must fill the
    /// text, and its cost grows in proportion to the text.
    static Json parse(std::string_view text);
    /// Null when the text is not JSON.
    static Json parseOrNull(std::string_view text);
    /// With no blanks between tokens.
    std::string dump() const;

    bool isNull() const { return is<std::monostate>(); }
    bool isBool() const { return is<bool>(); }
    bool isInteger() const { return is<std::int64_t>(); }
    bool isNumber() const { return isInteger() || is<double>(); }
    bool isText() const { return is<std::string>(); }
    bool isArray() const { return is<std::vector<Json>>(); }
    bool isObject() const { return is<std::vector<Member>>(); }

    /// A text as it stands, null as "", anything else as JSON: 404 and "404" both read "404".
    std::string asText() const;
    /// These convert numbers, numeric texts and flags; anything else is 0 or false.
    std::int64_t asLong() const;
    int asInt() const;
    double asDouble() const;
    bool asBool() const;

    bool has(std::string_view name) const { return find(name); }
    /// Null when this is no object or lacks the member.
    const Json* find(std::string_view name) const;
    const Json& operator[](std::string_view name) const;
    const Json& operator[](size_t index) const;
    std::span<const Json> items() const;
    std::span<const Member> members() const;
    size_t size() const { return items().size() + members().size(); }

    /// Adds or replaces a member; any other value first becomes an empty object.
    Json& set(std::string_view name, Json value);
    /// Appends an item; any other value first becomes an empty array.
    Json& push(Json item);

    bool operator==(const Json& other) const;

    /// What parse throws when an array or object holds more than kMostEntries.
    class TooLarge : public Error {
    public:
        using Error::Error;
    };

private:
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(value_);
    }

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>,
                 std::vector<Member>>
        value_;
};

} // namespace engine
