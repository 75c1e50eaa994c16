/*
 * Reports whether an ad placeholder is showing, and plays through one ad.
 */
#include "platform/desktop/ads/AdPlaceholder.h"
#include "tools/driver/Command.h"

using desktop::AdPlaceholder;

namespace {

const StateMember ad("ad", [] { return engine::Json(AdPlaceholder::isShowing()); });

const Command watchAdCommand("watchad", [](Call call) {
    constexpr double kUntilTheRewardIsPaid = 0.4;
    // Without this wait the next could end at once, since "ad" is also false before the ad opens.
    call.driver.run("until ad true 2");
    call.driver.run("until ad false");
    call.driver.runSeconds(kUntilTheRewardIsPaid);
});

} // namespace
