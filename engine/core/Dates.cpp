/*
 * Converts between points in time, calendar parts and text. Formatting splits a time into parts,
 * then replaces each run of equal letters in the pattern. Parsing goes the other way: a Scanner
 * consumes the text from the front, the parts are checked as a real date and time, and the offset
 * is taken off to reach UTC. The Scanner does not stop at an error but remembers it, so its
 * verdict counts only after the last piece is read.
 */
#include "engine/core/Dates.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <array>

namespace engine {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr size_t kShortName = 3;
constexpr int kNoon = 12;

/// Takes the pieces of an ISO text from its front, and remembers whether one was missing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    // Text left over at the end is as much a failure as a missing piece.
    bool readAll() const { return sound_ && rest_.empty(); }

    // Takes at most one character, any of those given. Its absence is no error here, which lets
    // callers use it for optional parts.
    bool skip(std::string_view anyOf) {
        const bool found = !rest_.empty() && anyOf.find(rest_.front()) != std::string_view::npos;
        rest_.remove_prefix(found);
        return found;
    }

    // Needs exactly `count` characters. When they are missing it marks the text as unsound and
    // returns 0, so the caller can read on without checks.
    int digits(size_t count) {
        const auto number = parseNumber<unsigned>(rest_.substr(0, count));
        sound_ &= number && rest_.size() >= count;
        rest_.remove_prefix(std::min(count, rest_.size()));
        return int(number.value_or(0));
    }

    int digitsAfter(std::string_view separator, size_t count) {
        sound_ &= skip(separator);
        return digits(count);
    }

    // Uses up all the digits but keeps three, without rounding: "5" becomes "500", so 500, and
    // "123456" becomes 123.
    int thousandths() {
        std::string fraction(rest_.substr(0, rest_.find_first_not_of("0123456789")));
        rest_.remove_prefix(fraction.size());
        fraction.resize(3, '0');
        return parseNumber<int>(fraction).value_or(0);
    }

    // Reads "+05:30", "+0530" or "+05"; without a sign, "Z" or nothing means UTC.
    minutes offset() {
        const int sign = skip("+") ? 1 : skip("-") ? -1 : 0;
        if (sign == 0) {
            skip("Zz");
            return {};
        }
        const hours whole(digits(2));
        skip(":");
        // The sign covers hours and minutes together: "-03:30" is -(180 + 30) = -210 minutes.
        return sign * (whole + minutes(rest_.empty() ? 0 : digits(2)));
    }

private:
    std::string_view rest_;
    bool sound_ = true;
};

/// One run of a pattern's letter, such as "MMM".
std::string formatField(const CalendarTime& time, std::string_view field) {
    // The length of the run is the least width, filled with zeros: 7 gives "07" for "mm" and "007"
    // for "fff".
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, field.size()); };
    const auto name = [&](std::string_view full) {
        return std::string(field.size() == kShortName ? full.substr(0, kShortName) : full);
    };
    // From three letters on, a month or weekday is written as a name, cut to "Mar" at exactly
    // three, and a year in full.
    const bool named = field.size() >= kShortName;
    switch (field.front()) {
    case 'y':
        return number(named ? time.year : time.year % 100);
    case 'M':
        return named ? name(kMonths[size_t(time.month - 1)]) : number(time.month);
    case 'd':
        return named ? name(kWeekdays[size_t(time.weekday)]) : number(time.day);
    case 'H':
        return number(time.hour);
    case 'h':
        // Maps 0 to 12 and 13 to 1: (0 + 11) % 12 + 1 = 12, and (13 + 11) % 12 + 1 = 1.
        return number((time.hour + kNoon - 1) % kNoon + 1);
    case 'm':
        return number(time.minute);
    case 's':
        return number(time.second);
    case 'f':
        return number(time.millisecond);
    case 't':
        return time.hour < kNoon ? "AM" : "PM";
    default:
        // Separators, and letters without a meaning such as "T" and "Z", stand for themselves.
        return std::string(field);
    }
}

} // namespace

CalendarTime toCalendar(DateTime time) {
    // floor, unlike a cast, also rounds down before 1970, so the time since midnight is not
    // negative: one millisecond before the epoch is 23:59:59.999 on 31 December 1969.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return {.year = int(date.year()),
            .month = int(unsigned(date.month())),
            .day = int(unsigned(date.day())),
            .hour = int(clock.hours().count()),
            .minute = int(clock.minutes().count()),
            .second = int(clock.seconds().count()),
            .millisecond = int(clock.subseconds().count()),
            .weekday = int(weekday(midnight).c_encoding())};
}

std::optional<DateTime> fromCalendar(const CalendarTime& parts) {
    const year_month_day date = year(parts.year) / parts.month / parts.day;
    const hours hour(parts.hour);
    const minutes minute(parts.minute);
    const seconds second(parts.second);
    // ok() refuses days such as 30 February. A leap second, written as 60, is refused too.
    if (!date.ok() || hour >= 24h || minute >= 1h || second >= 1min)
        return std::nullopt;
    return sys_days(date) + hour + minute + second + milliseconds(parts.millisecond);
}

DateTime startOfDay(DateTime time) {
    return floor<days>(time);
}

double secondsBetween(DateTime from, DateTime to) {
    return duration<double>(to - from).count();
}

std::string toIsoText(DateTime time) {
    return formatTime(time, "yyyy-MM-ddTHH:mm:ss.fffZ");
}

std::optional<DateTime> parseIsoTime(std::string_view text) {
    Scanner in(trim(text));
    // Braces evaluate from left to right, which the Scanner needs, as each call consumes text.
    CalendarTime parts{in.digits(4), in.digitsAfter("-", 2), in.digitsAfter("-", 2)};
    // The time of day is optional, but once begun it needs hours and minutes; seconds and their
    // fraction may be left out.
    if (in.skip("Tt ")) {
        parts.hour = in.digits(2);
        parts.minute = in.digitsAfter(":", 2);
        parts.second = in.skip(":") ? in.digits(2) : 0;
        parts.millisecond = in.skip(".,") ? in.thousandths() : 0;
    }
    const minutes offset = in.offset();
    const auto time = fromCalendar(parts);
    // Local time is ahead of UTC by the offset, so it is subtracted: 09:00+05:30 is 03:30 UTC.
    return time && in.readAll() ? std::optional(*time - offset) : std::nullopt;
}

std::string formatTime(DateTime time, std::string_view pattern) {
    const CalendarTime parts = toCalendar(time);
    std::string text;
    while (!pattern.empty()) {
        // A run ends where the character changes: "dd MMM" gives "dd", " " and "MMM". It has at
        // least one character, so the loop ends.
        const auto field = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        text += formatField(parts, field);
        pattern.remove_prefix(field.size());
    }
    return text;
}

} // namespace engine
