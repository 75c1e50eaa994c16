/*
 * Works out a contest's id, theme and times from its number and the catalogue's schedule, and
 * keeps the players' scores for it in the database. An id from a request passes a prefix and range
 * check before it becomes a contest, and the rest is computed from the number on demand, so no
 * call has to come before another. A contest holds references to the services and the schedule, so
 * it must not outlive them.
 */
#include "server/areas/Contest.h"

#include "engine/core/Strings.h"

namespace server {
namespace {

constexpr std::string_view kIdPrefix = "contest-";
/// Keeps the dates of a made-up id within the range of the clock.
constexpr int kLargestNumber = 10'000'000;

hours intervalOf(const Json& schedule) {
    return hours(numberOf(schedule, "everyHours"));
}

} // namespace

Contest::Contest(Services& services, std::int64_t number)
    : services_(services), schedule_(services.catalogue["contests"]), number_(number) {}

std::int64_t Contest::latestNumber(Services& services) {
    return Window::around(services.now(), intervalOf(services.catalogue["contests"])).number;
}

std::optional<Contest> Contest::withId(Services& services, std::string_view id) {
    if (!id.starts_with(kIdPrefix))
        return std::nullopt;
    const auto number = engine::parseNumber<int>(id.substr(kIdPrefix.size()));
    if (!number || *number < 0 || *number > kLargestNumber)
        return std::nullopt;
    return Contest(services, *number);
}

std::string Contest::id() const {
    return std::string(kIdPrefix) + std::to_string(number_);
}

// The themes repeat: with 5 of them, contest 7 takes the one at index 2. The list must not be
// empty, as its size is the divisor.
const Json& Contest::theme() const {
    const Json& themes = schedule_.at("themes");
    return themes.at(size_t(number_) % themes.size());
}

DateTime Contest::start() const {
    return Window{intervalOf(schedule_), number_}.start();
}

DateTime Contest::end() const {
    return start() + hours(numberOf(schedule_, "lastsHours"));
}

bool Contest::takesScores(DateTime now) const {
    return start() <= now && now < end() + minutes(numberOf(schedule_, "graceMinutes"));
}

Json Contest::entryOf(const AccountId& account) const {
    return services_.db.row("SELECT * FROM contest_entries WHERE account = ? AND contest = ?",
                            account, number_);
}

void Contest::enterScore(const AccountId& account, std::int64_t gain) const {
    // Both right-hand sides read the row as it was before the update, so the score still sees the
    // old flag that the same statement clears. With 50 stored, a gain of 30 gives 80 after a
    // continue and otherwise leaves 50.
    services_.db.run("INSERT INTO contest_entries (account, contest, score) VALUES (?1, ?2, ?3)"
                     " ON CONFLICT DO UPDATE SET continuing = 0,"
                     " score = iif(continuing, score + ?3, max(score, ?3))",
                     account, number_, gain);
}

} // namespace server
