#pragma once

#include "engine/core/Json.h"

namespace desktop {

/// Appends the entry, with the time, as a line of NAME.jsonl in the data folder. This is all that
/// becomes of what a phone would send away.
void writeToJournal(std::string_view name, engine::Json entry);

} // namespace desktop
