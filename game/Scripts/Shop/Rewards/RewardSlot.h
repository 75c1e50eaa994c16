#pragma once

#include "game/Prelude.h"
#include "game/Scripts/Shop/Reward.h"

/// A reward's picture with its amount.
class RewardSlot final : public Component {
public:
    Ref<Image> rewardImage;
    Ref<Text> amountText;
    std::string prefix; ///< Stands before the amount.

    void show(const Reward& reward, bool isMystry = false);
};

/// Fills as many slots as there are rewards for, and hides the others.
void showRewards(const std::vector<Ref<RewardSlot>>& slots, const std::vector<Reward>& rewards);
