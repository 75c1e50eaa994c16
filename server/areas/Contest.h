#pragma once

#include "server/core/Services.h"

namespace server {

/// One contest of the endless schedule. Contests start at a fixed interval and take the
/// catalogue's themes in turn, so a contest is wholly given by its number and nothing about it
/// is stored but its entries.
class Contest {
public:
    Contest(Services& services, std::int64_t number);

    /// The number of the contest that started last.
    static std::int64_t latestNumber(Services& services);
    static std::optional<Contest> withId(Services& services, std::string_view id);

    std::int64_t number() const { return number_; }
    std::string id() const;
    const Json& theme() const;
    DateTime start() const;
    DateTime end() const;
    bool isRunning(DateTime now) const { return start() <= now && now < end(); }
    /// Still true a little after the end, as a run that the clock stopped is posted later.
    bool takesScores(DateTime now) const;

    /// The player's row of "contest_entries", or null.
    Json entryOf(const AccountId& account) const;
    /// Joins with the first score. A later one adds after a continue, else the best is kept.
    void enterScore(const AccountId& account, std::int64_t gain) const;

private:
    Services& services_;
    const Json& schedule_;
    std::int64_t number_;
};

} // namespace server
