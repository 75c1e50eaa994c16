/*
 * Counts and logs the exceptions caught at callback boundaries; the count is atomic, so several
 * threads can report.
 */
#include "engine/core/Error.h"

#include "engine/core/Log.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> caught = 0;
}

void reportCaught(std::string_view where, const std::exception& error) {
    ++caught;
    Log::write({LogType::Exception, error.what(), where});
}

int caughtErrorCount() {
    return caught;
}

} // namespace engine
