#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace server {

/// The server builds its replies member by member, so this header is precompiled for it.
using Json = nlohmann::ordered_json;

/// Compact text. Bytes that are not UTF-8 are replaced rather than fail the reply.
inline std::string toText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

inline std::string textOf(const Json& record, const char* name) {
    return record.at(name).get<std::string>();
}

inline std::int64_t numberOf(const Json& record, const char* name) {
    return record.at(name).get<std::int64_t>();
}

} // namespace server
