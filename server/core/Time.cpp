/*
 * Converts times to and from their stored form, stamps records with them and finds the window that
 * holds a time.
 */
#include "server/core/Time.h"

namespace server {

std::int64_t toStored(DateTime time) {
    return time.time_since_epoch().count();
}

DateTime fromStored(std::int64_t milliseconds) {
    return DateTime(std::chrono::milliseconds(milliseconds));
}

Json stamped(Json record, DateTime time) {
    record["createdAt"] = toIsoText(time);
    record["updatedAt"] = toIsoText(time);
    record["__v"] = 0;
    return record;
}

Window Window::around(DateTime time, hours length) {
    // With a length of 24 hours, a time 29 hours after the epoch gives number 1, the window from
    // hour 24 to hour 48.
    return {length, time.time_since_epoch() / length};
}

} // namespace server
