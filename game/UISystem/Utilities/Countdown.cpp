/*
 * Formats spans of time and keeps a text counting down to a moment. `run` stores the target and
 * starts a timer of one second. `tick` works out what is left from the clock, so late ticks add no
 * error.
 */
#include "game/UISystem/Utilities/Countdown.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"

using namespace std::chrono;

std::string clockText(milliseconds span) {
    const hh_mm_ss time(floor<seconds>(abs(span)) % days(1));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

std::string unitClockText(milliseconds span) {
    // 26 hours give 1 day and a rest of 2 hours: "1D:02H:00M:00S".
    const days wholeDays = floor<days>(span);
    const hh_mm_ss rest(span - wholeDays);
    return (wholeDays > days(0) ? fmt::format("{}D:", wholeDays.count()) : "") +
           fmt::format("{:02}H:{:02}M:{:02}S", rest.hours().count(), rest.minutes().count(),
                       rest.seconds().count());
}

COMPONENT(Countdown, Component) {
    FIELDS(heading, separator, showsUnits);
}

void Countdown::run(DateTime target, Callback<> onEnd, Callback<> onLastSecond) {
    target_ = target;
    onEnd_ = std::move(onEnd);
    onLastSecond_ = std::move(onLastSecond);
    // The old timer goes first and the first tick comes last, so that the `cancel` in `tick` stops
    // the new timer if the moment has passed.
    cancel();
    invokeRepeating(&Countdown::tick, 1, 1);
    tick();
}

// The callbacks are copied, because they may start the countdown again.
void Countdown::tick() {
    const milliseconds left = std::max(target_ - Time::utcNow(), 0ms);
    const std::string time = showsUnits ? unitClockText(left) : clockText(left);
    object().get<Text>()->setText(heading.empty() ? time : heading.text() + separator + time);
    if (left == 0ms) {
        // Cancelled before the call, so that a run started by `onEnd_` keeps its timer.
        cancel();
        Callback{onEnd_}();
    } else if (time == clockText(1s)) {
        Callback{onLastSecond_}();
    }
}
