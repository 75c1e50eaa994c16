/// The wheel: in each period one free spin, then one for an ad. The device picks the slice.

#include "server/http/Router.h"

namespace server {
namespace {

constexpr const char* kFreeSpin = "free spin";
constexpr const char* kAdSpin = "ad spin";

const Json& wheel(Call& call) {
    return call.services.catalogue["rewards"].at("wheel");
}

Window period(Call& call) {
    return Window::around(call.now, hours(numberOf(wheel(call), "periodHours")));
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
    return {{"newRewardList", slices},
            {"claimed", call.hasMark(period(call).key(kFreeSpin))},
            {"is_ad_watched", call.hasMark(period(call).key(kAdSpin))},
            {"available_at", toIsoText(period(call).end())}};
}

/// An ad watched just before the period turned meets an unused free spin, and takes that.
Json claim(Call& call) {
    const Json& slice = entryWithId(wheel(call).at("slices"), call.text("reward_id"));
    const bool isExtra =
        call.text("is_ad_watched") == "true" && call.hasMark(period(call).key(kFreeSpin));
    call.claimOnce(period(call).key(isExtra ? kAdSpin : kFreeSpin));
    call.pay(slice.at("reward"), "spin wheel");
    return Json::object();
}

const Area area([](Router& router) {
    router.api("POST", "/reward/spin-reward-list", list);
    router.api("POST", "/reward/claim-spinReward", claim);
});

} // namespace
} // namespace server
