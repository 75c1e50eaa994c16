#pragma once

#include "game/Prelude.h"
#include "game/Scripts/Shop/Reward.h"

/// What a slot shows, to be shown again elsewhere as it stands.
struct ShownReward {
    Asset<Sprite> picture;
    std::string amount;
};

/// A reward's picture with its amount.
class RewardSlot final : public Component {
public:
    Ref<Image> rewardImage;
    Ref<Text> amountText;
    std::string prefix; ///< Stands before the amount.

    void show(const Reward& reward, bool isMystry = false);
    void show(const ShownReward& shown);
    ShownReward shown() const;
};

/// Fills as many slots as there are rewards for, and hides the others.
void showRewards(const std::vector<Ref<RewardSlot>>& slots, const std::vector<Reward>& rewards);
void showRewards(const std::vector<Ref<RewardSlot>>& slots, const std::vector<ShownReward>& shown);
/// What the slots that are switched on show, in their order.
std::vector<ShownReward> shownBy(const std::vector<Ref<RewardSlot>>& slots);
