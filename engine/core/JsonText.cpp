// The one source that includes the JSON library, whose header is slow to compile.
#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Parsed = nlohmann::ordered_json;

/// Values are copied and freed recursively, so hostile nesting must not reach them.
constexpr int kMaxDepth = 64;

Json convert(const Parsed& parsed);

Json convertArray(const Parsed& parsed) {
    std::vector<Json> items;
    for (const Parsed& item : parsed)
        items.push_back(convert(item));
    return Json::array(std::move(items));
}

Json convertObject(const Parsed& parsed) {
    std::vector<Json::Member> members;
    for (const auto& member : parsed.items())
        members.emplace_back(member.key(), convert(member.value()));
    return Json::object(std::move(members));
}

Json convert(const Parsed& parsed) {
    if (parsed.is_object())
        return convertObject(parsed);
    if (parsed.is_array())
        return convertArray(parsed);
    if (parsed.is_string())
        return parsed.get<std::string>();
    if (parsed.is_boolean())
        return parsed.get<bool>();
    if (parsed.is_number_float() ||
        (parsed.is_number_unsigned() && !std::in_range<std::int64_t>(parsed.get<std::uint64_t>())))
        return parsed.get<double>();
    return parsed.is_number() ? Json(parsed.get<std::int64_t>()) : Json();
}

std::optional<Json> read(std::string_view text) {
    bool tooDeep = false;
    const auto keep = [&](int depth, Parsed::parse_event_t, Parsed&) {
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    const Parsed parsed = Parsed::parse(text, keep, /*allow_exceptions=*/false);
    if (tooDeep || parsed.is_discarded())
        return std::nullopt;
    return convert(parsed);
}

template <class Scalar>
void append(std::string& out, const Scalar& value) {
    out += Parsed(value).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

void append(std::string& out, std::monostate) {
    out += "null";
}

void append(std::string& out, const std::vector<Json>& items) {
    out += '[';
    for (const Json& item : items)
        out.append(&item == items.data() ? "" : ",").append(item.dump());
    out += ']';
}

void append(std::string& out, const std::vector<Json::Member>& members) {
    out += '{';
    for (const Json::Member& member : members) {
        out += &member == members.data() ? "" : ",";
        append(out, member.first);
        out.append(":").append(member.second.dump());
    }
    out += '}';
}

} // namespace

Json Json::parse(std::string_view text) {
    if (auto json = read(text))
        return std::move(*json);
    throw Error("the text is not JSON");
}

Json Json::parseOrNull(std::string_view text) {
    return read(text).value_or(Json());
}

std::string Json::dump() const {
    std::string out;
    std::visit([&](const auto& value) { append(out, value); }, value_);
    return out;
}

} // namespace engine
