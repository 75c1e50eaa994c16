#pragma once

#include "game/Prelude.h"

struct DayOfWeek {
    std::string dayName;
    bool alowRemind = true;
    std::string time; ///< "18:30" or "18:30:15"; anything else is midnight.
};
RECORD(DayOfWeek, dayName, alowRemind, time)

/// Schedules the reminder that invites the player back: on the first weekday that allows one, at
/// least `minDate` days from today. Every visit pushes it back.
class CallNotifications final : public Component {
public:
    std::vector<DayOfWeek> dayOfWeek; ///< Monday first.
    int minDate = 4;
    bool loopRemind = true;

    void check() const override;
    void onStart() override;

private:
    /// These two take a weekday's number, Sunday being 0, which may run on into later weeks.
    int CountToDate(int weekday) const;
    int SecondOnDate(int weekday) const;
    const DayOfWeek& entryOf(int weekday) const;
};
