/*
 * Gathers requests into one delayed fetch: moments arriving while it is pending are recorded as
 * served and share it.
 */
#include "game/UISystem/Utilities/Refetch.h"

void Refetch::onceFor(DateTime moment) {
    constexpr double kSecondsApart = 1;
    Component& page = *fetch_.owner();
    if (!served_.insert(moment).second || page.isPending(pending_))
        return;
    pending_ = page.after(float(std::max(earliest_ - Time::now(), 0.0)), [this] {
        earliest_ = Time::now() + kSecondsApart;
        fetch_();
    });
}
