#pragma once

#include "engine/core/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What a calendar and a clock on the wall show. Months and days count from 1.
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 0; ///< Sunday is 0.
};

CalendarTime toCalendar(DateTime time);
/// Empty when no such day or time of day exists. The weekday is not read.
std::optional<DateTime> fromCalendar(const CalendarTime& parts);

DateTime startOfDay(DateTime time);
/// Negative when `to` is the earlier.
double secondsBetween(DateTime from, DateTime to);

/// "2027-03-08T09:00:00.000Z"
std::string toIsoText(DateTime time);
/// Reads an ISO 8601 date, with or without a time of day. With no offset it is in UTC.
std::optional<DateTime> parseIsoTime(std::string_view text);

/// Fills a pattern such as "dd MMM, yyyy hh:mm tt", in English. It knows yyyy yy, MMMM MMM MM M,
/// dddd ddd dd d, HH H (24 hours), hh h (12 hours), mm m, ss s, fff and tt (AM or PM).
std::string formatTime(DateTime time, std::string_view pattern);

} // namespace engine
