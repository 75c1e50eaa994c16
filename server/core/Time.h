#pragma once

#include "engine/core/Dates.h"
#include "server/core/Json.h"

namespace server {

using engine::DateTime;
using engine::toIsoText;
using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

/// The database keeps times as milliseconds since 1970.
std::int64_t toStored(DateTime time);
DateTime fromStored(std::int64_t milliseconds);

/// Adds the bookkeeping members that every stored record carries on the wire.
Json stamped(Json record, DateTime time);

/// One of the back-to-back spans of equal length that have run since 1970.
struct Window {
    static Window around(DateTime time, hours length);

    DateTime start() const { return DateTime(length * number); }
    DateTime end() const { return start() + length; }

    hours length;
    std::int64_t number;
};

} // namespace server
