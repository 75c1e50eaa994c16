/*
 * Converts the engine's JSON values into the server's, by recursion through toServerJson:
 * containers convert their children, and scalars end the descent. Input text goes through the
 * engine's parser first, so its limits hold before anything is built here.
 */
#include "server/core/JsonReading.h"

namespace server {
namespace {

Json scalarOf(const engine::Json& value) {
    if (value.isText())
        return value.asText();
    if (value.isBool())
        return value.asBool();
    // Integers are asked for before numbers in general, as a double cannot hold every 64-bit value
    // exactly. What matches no kind becomes null.
    if (value.isInteger())
        return value.asLong();
    return value.isNumber() ? Json(value.asDouble()) : Json();
}

Json arrayOf(const engine::Json& value) {
    Json array = Json::array();
    auto& items = array.get_ref<Json::array_t&>();
    items.reserve(value.size());
    for (const engine::Json& item : value.items())
        items.push_back(toServerJson(item));
    return array;
}

/// The members' keys are distinct already, so each is appended without looking for it first.
Json objectOf(const engine::Json& value) {
    Json object = Json::object();
    // ordered_map derives from a vector of pairs, and the cast reaches that vector. Its own
    // emplace compares with the keys already held, about 500,000 comparisons for 1000 members.
    auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
    members.reserve(value.size());
    for (const auto& [key, member] : value.members())
        members.emplace_back(key, toServerJson(member));
    return object;
}

} // namespace

Json readJson(std::string_view text) {
    return toServerJson(engine::Json::parse(text));
}

Json toServerJson(const engine::Json& value) {
    if (value.isObject())
        return objectOf(value);
    return value.isArray() ? arrayOf(value) : scalarOf(value);
}

} // namespace server
