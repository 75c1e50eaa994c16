#pragma once

#include "engine/core/Json.h"
#include "server/core/Json.h"

namespace server {

/// Reads what a client sent with the game's own reader: in time that grows with the text, within
/// its depth, and with at most engine::Json::kMostEntries in one array or object. Throws
/// engine::Error, which does not quote the text.
Json readJson(std::string_view text);

/// The same value, built in time that grows with its size.
Json toServerJson(const engine::Json& value);

} // namespace server
