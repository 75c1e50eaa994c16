#pragma once

#include "server/Settings.h"
#include "server/http/Reply.h"

namespace server {

/// Under WrongTypes and MissingMembers, the reply with some members of its payload changed or
/// dropped; which ones follows from the payload. Under LongLists, each list of records in it
/// repeated to kLongList entries. Any other reply comes back as it is.
inline constexpr size_t kLongList = 100'000;

Reply spoiled(Reply reply, Fault fault, const engine::Cipher& cipher);

} // namespace server
