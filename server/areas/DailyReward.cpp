/// The seven-day calendar. Days turn at midnight UTC, and a missed day starts it again.

#include "server/http/Router.h"
#include "server/players/Rewards.h"

namespace server {
namespace {

// Days count from 1. When isClaimed is set, `day` is the one already collected, else the one to
// collect now.
struct Today {
    std::int64_t day;
    bool isClaimed;
};

const Json& calendar(Call& call) {
    return call.services.catalogue["rewards"].at("daily");
}

/// The account keeps the day of the calendar that was collected last, and when.
Today today(Call& call) {
    const Json last = call.services.db.row(
        "SELECT daily_day, daily_time FROM accounts WHERE id = ?", call.account);
    const std::int64_t lastDay = numberOf(last, "daily_day");
    // Counts midnights passed, not hours: a reward collected at 23:59 and a visit at 00:01 are one
    // day apart.
    const days since =
        floor<days>(call.now) - floor<days>(fromStored(numberOf(last, "daily_time")));
    // Below zero when the stored time lies on a later day than the clock, which also counts as
    // collected.
    if (since <= days(0))
        return {lastDay, true};
    // With seven days in the calendar, day 3 is followed by 4 and day 7 by 7 % 7 + 1 = 1. A gap of
    // two days or more gives 1.
    return {since == days(1) ? lastDay % std::ssize(calendar(call)) + 1 : 1, false};
}

std::string idOf(std::int64_t day) {
    return "daily-" + std::to_string(day);
}

Json dayOf(const Call& call, std::int64_t day, const Json& reward) {
    Json rewards = rewardList(reward, "reward_type");
    for (Json& each : rewards)
        each["img"] = "";
    return stamped({{"_id", idOf(day)},
                    {"reward_category", "DAILY"},
                    {"is_active", true},
                    {"bundle_img", ""},
                    {"rewardDay", day},
                    {"rewards", rewards}},
                   call.now);
}

Json list(Call& call) {
    Json list = Json::array();
    // The size before each push numbers the days from 1, as today() does.
    for (const Json& reward : calendar(call))
        list.push_back(dayOf(call, std::ssize(list) + 1, reward));
    const auto [day, isClaimed] = today(call);
    return {{"rewardList", list},
            {"claimDay", day},
            {"alreadyClaim", isClaimed},
            {"alreadyAdsClaim", false}};
}

Json claim(Call& call) {
    const auto [day, isClaimed] = today(call);
    requireNotDone(!isClaimed, "You have already collected today's reward.");
    // A list fetched before midnight may name a day that is no longer the current one, so the id
    // is compared with the day worked out now.
    require(call.text("rewardId") == idOf(day), "This is not today's reward.");
    // today() reads these two values at the next request, so from here on this day counts as
    // collected.
    call.services.db.run("UPDATE accounts SET daily_day = ?, daily_time = ? WHERE id = ?", day,
                         toStored(call.now), call.account);
    // Days count from 1 and the calendar's entries from 0.
    call.pay(calendar(call).at(size_t(day - 1)), "daily reward");
    return Json::object();
}

const Area area([](Router& router) {
    router.api("GET", "/reward/Dailyreward-list", list);
    router.api("POST", "/reward/claim-dailyReward", claim);
});

} // namespace
} // namespace server
