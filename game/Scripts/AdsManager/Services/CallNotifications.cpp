/*
 * Works out how many seconds lie between now and the next allowed reminder, then replaces the
 * pending notification with one set for that moment. CountToDate picks the day and SecondOnDate
 * corrects for the time of day.
 */
#include "game/Scripts/AdsManager/Services/CallNotifications.h"

#include "engine/content/Register.h"
#include "engine/core/Dates.h"
#include "engine/core/Strings.h"
#include "game/Scripts/Localization/AllLanguages.h"
#include "platform/Notifications.h"

namespace {

constexpr int kReminderId = 1;
constexpr int kDaysPerWeek = 7;
constexpr int kSecondsPerDay = 86400;

// "18:30" is padded to 18, 30, 0 and gives 66600.
int secondsAfterMidnight(std::string_view time) {
    auto parts = engine::split(time, ':');
    parts.resize(3, "0");
    int seconds = 0;
    for (const std::string_view part : parts) {
        const std::optional<int> number = engine::parseNumber<int>(part);
        if (!number)
            return 0;
        seconds = seconds * 60 + *number;
    }
    return seconds;
}

} // namespace

COMPONENT(CallNotifications, Component) {
    FIELDS(dayOfWeek, minDate, loopRemind);
}

void CallNotifications::check() const {
    // entryOf wraps by seven without a bounds check. A minDate of 1 keeps the delay positive even
    // when SecondOnDate is negative.
    if (dayOfWeek.size() != kDaysPerWeek || minDate < 1)
        throw engine::Error("it needs seven weekdays, and a minDate of 1 or more");
}

void CallNotifications::onStart() {
    auto& notifications = service<platform::Notifications>();
    notifications.cancel(kReminderId);
    const int today = engine::toCalendar(Time::localNow()).weekday;
    // On Wednesday (3) with minDate 4, the search starts at 7, a Sunday. If Sunday is off and
    // Monday on, days is 5.
    const int days = minDate + CountToDate(today + minDate);
    const int timeDelay = days * kSecondsPerDay + SecondOnDate(today + days);
    Log::info("=====\nRimind after: {} days count down: {} secs\n======", days, timeDelay);
    notifications.schedule({.id = kReminderId,
                            .title = std::string(AllLanguages::notifiTitle.now()),
                            .text = std::string(AllLanguages::notifiContent.now()),
                            .largeIcon = "app_icon",
                            .color = Color::rgb(0xFF4444)},
                           timeDelay, loopRemind ? timeDelay : 0);
}

int CallNotifications::CountToDate(int weekday) const {
    for (int extra = 0; extra < kDaysPerWeek; ++extra)
        if (entryOf(weekday + extra).alowRemind)
            return extra;
    return 0;
}

int CallNotifications::SecondOnDate(int weekday) const {
    const DateTime now = Time::localNow();
    // Negative when the hour has already passed today: "18:30" seen at 20:00 gives 66600 - 72000 =
    // -5400.
    return secondsAfterMidnight(entryOf(weekday).time) -
           int(engine::secondsBetween(engine::startOfDay(now), now));
}

const DayOfWeek& CallNotifications::entryOf(int weekday) const {
    // Shifts Sunday-based numbers to the Monday-first list: 0 and 7 give index 6, and 8 gives 0.
    return dayOfWeek[size_t(weekday + kDaysPerWeek - 1) % kDaysPerWeek];
}
