/*
 * Stamps an entry with the current UTC time and appends it to its journal, opening and closing the
 * file on each call.
 */
#include "platform/desktop/notices/Journal.h"

#include "engine/core/Dates.h"
#include "engine/scene/Time.h"
#include "engine/storage/Storage.h"

#include <fmt/format.h>

#include <fstream>

namespace desktop {

void writeToJournal(std::string_view name, engine::Json entry) {
    entry.set("time", engine::toIsoText(engine::Time::utcNow()));
    std::ofstream(engine::dataFolder() / fmt::format("{}.jsonl", name), std::ios::app)
        << entry.dump() << '\n';
}

} // namespace desktop
