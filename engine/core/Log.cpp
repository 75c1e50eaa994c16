/*
 * Passes log entries to the living listeners, oldest first, on the writing thread. One mutex
 * guards the list that listeners join and leave.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace engine::Log {
namespace {

struct Audience {
    // Recursive, so that a listener may itself write an entry without deadlock.
    std::recursive_mutex mutex;
    std::vector<const Listener*> listeners;
};

Audience& audience() {
    // Built on first use, so it is ready even for a Listener constructed before main.
    static Audience instance;
    return instance;
}

std::atomic<bool> isEnabled = true;

} // namespace

Listener::Listener(std::function<void(const LogEntry&)> hear) : hear(std::move(hear)) {
    const std::scoped_lock lock(audience().mutex);
    audience().listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(audience().mutex);
    std::erase(audience().listeners, this);
}

void printIfCaught(const LogEntry& entry) {
    if (entry.type == LogType::Exception)
        fmt::print(stderr, "error in {}: {}\n", entry.where, entry.message);
}

void setEnabled(bool enabled) {
    isEnabled = enabled;
}

void write(const LogEntry& entry) {
    if (!isEnabled && entry.type != LogType::Exception)
        return;
    const std::scoped_lock lock(audience().mutex);
    // `hear` must not create or destroy a Listener, which would change the list during this loop.
    for (const Listener* listener : audience().listeners)
        listener->hear(entry);
}

void writeFormatted(LogType type, fmt::string_view format, fmt::format_args args) {
    if (isEnabled)
        write({type, fmt::vformat(format, args), {}});
}

} // namespace engine::Log
