/// The wheel: in each period one free spin, then one for an ad. The device picks the slice.

#include "server/http/Router.h"

namespace server {
namespace {

const Json& wheel(Call& call) {
    return call.services.catalogue["rewards"].at("wheel");
}

Window period(Call& call) {
    return Window::around(call.now, hours(numberOf(wheel(call), "periodHours")));
}

/// Which spins of this period were taken: the account keeps the time of the last of each.
struct Spins {
    bool free;
    bool afterAd;
};

Spins spinsOf(Call& call) {
    const Json times = call.services.db.row(
        "SELECT free_spin_time, ad_spin_time FROM accounts WHERE id = ?", call.account);
    const DateTime start = period(call).start();
    return {fromStored(numberOf(times, "free_spin_time")) >= start,
            fromStored(numberOf(times, "ad_spin_time")) >= start};
}

Json sliceOf(const Call& call, const Json& slice) {
    const auto reward = slice.at("reward").begin();
    return stamped({{"_id", slice.at("id")},
                    {"reward_ctg", "SPIN"},
                    {"reward_type", reward.key()},
                    {"quantity", reward.value()},
                    {"reward_image", ""},
                    {"is_active", true},
                    {"claim_time", toIsoText(call.now)}},
                   call.now);
}

Json list(Call& call) {
    Json slices = Json::array();
    for (const Json& slice : wheel(call).at("slices"))
        slices.push_back(sliceOf(call, slice));
    const Spins taken = spinsOf(call);
    return {{"newRewardList", slices},
            {"claimed", taken.free},
            {"is_ad_watched", taken.afterAd},
            {"available_at", toIsoText(period(call).end())}};
}

/// An ad watched just before the period turned meets an unused free spin, and takes that.
Json claim(Call& call) {
    const Json& slice = entryWithId(wheel(call).at("slices"), call.text("reward_id"));
    const Spins taken = spinsOf(call);
    const bool isExtra = call.text("is_ad_watched") == "true" && taken.free;
    requireNotDone(!(isExtra ? taken.afterAd : taken.free), Claims::kAlreadyClaimed);
    call.services.db.run(isExtra ? "UPDATE accounts SET ad_spin_time = ? WHERE id = ?"
                                 : "UPDATE accounts SET free_spin_time = ? WHERE id = ?",
                         toStored(call.now), call.account);
    call.pay(slice.at("reward"), "spin wheel");
    return Json::object();
}

const Area area([](Router& router) {
    router.api("POST", "/reward/spin-reward-list", list);
    router.api("POST", "/reward/claim-spinReward", claim);
});

} // namespace
} // namespace server
