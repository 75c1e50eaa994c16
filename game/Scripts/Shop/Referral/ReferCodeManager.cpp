#include "game/Scripts/Shop/Referral/ReferCodeManager.h"

#include "engine/content/Register.h"

namespace Trevanto {
namespace {
constexpr int kMostEmptyRewardsInAList = 2;
}

COMPONENT(ReferCodeManager, Component) {
    FIELDS(isReferCodeEnabled);
}

void ReferCodeManager::take(const ReferralAnswer& answer) {
    referredBy = answer.referredUser;
    isReferCodeEnabled = true;
    int lastPaid = 0;
    for (int index = 0; const auto& [type, quantity] : answer.rewards) {
        RewardData.push_back({type, quantity});
        lastPaid = quantity != 0 ? index : lastPaid;
        ++index;
    }
    IsMultipleReward = std::ranges::count(answer.rewards, 0, &ReferralReward::quantity) <=
                       kMostEmptyRewardsInAList;
    if (!IsMultipleReward)
        RewardItemId = lastPaid;
}

} // namespace Trevanto
