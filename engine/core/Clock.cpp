/*
 * Reads the time of day from the system, or from a start time plus the span advanced so far.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {

using namespace std::chrono;

DateTime SystemClock::utcNow() const {
    return floor<milliseconds>(system_clock::now());
}

seconds SystemClock::utcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills our own struct; localtime would share one between threads.
    localtime_r(&now, &local);
    return seconds(local.tm_gmtoff);
}

DateTime VirtualClock::utcNow() const {
    return start_ + round<milliseconds>(duration<double>(elapsed_.load()));
}

} // namespace engine
