#pragma once

#include "game/Scripts/Shop/Reward.h"
#include "game/UISystem/SingletonBehaviour.h"

namespace Trevanto {

struct ReferralReward {
    std::string type;
    int quantity = 0;
};
RECORD(ReferralReward, type, quantity)

struct ReferralAnswer {
    std::string referredUser;
    std::vector<ReferralReward> rewards;
};
RECORD(ReferralAnswer, referredUser, rewards)

/// Keeps what a referral paid to a new player, for the welcome bonus.
class ReferCodeManager final : public SingletonBehaviour<ReferCodeManager> {
public:
    std::string referredBy;
    bool isReferCodeEnabled = true;
    bool IsMultipleReward = true; ///< Show every reward, or only the one at RewardItemId.
    int RewardItemId = 0;
    std::vector<Reward> RewardData;

    void take(const ReferralAnswer& answer);
    /// At a sign-out.
    void forget();

    /// Opens the welcome bonus in a moment, if it is due and the player is at a clear hub.
    void ShowWelcomeBonus();
    void markWelcomed();

private:
    Routine ShowWelComeBonusScreen();

    bool isWelcomeDue_ = false; ///< A referral was answered in this launch, and not yet shown.
};

} // namespace Trevanto
