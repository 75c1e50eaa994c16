#include "game/Scripts/Shop/Rewards/RewardSlot.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Shop/Rewards/RewardManager.h"

COMPONENT(RewardSlot, Component) {
    REQUIRED(rewardImage, amountText);
    FIELDS(prefix);
}

void RewardSlot::show(const Reward& reward, bool isMystry) {
    rewardImage->sprite =
        RewardManager::Instance->GetRewardSprite(reward.reward_type, reward.quantity, isMystry);
    amountText->setText(prefix + Modules::FormatString(reward.quantity));
}

void showRewards(const std::vector<Ref<RewardSlot>>& slots, const std::vector<Reward>& rewards) {
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->object().setActive(i < rewards.size());
        if (i < rewards.size())
            slots[i]->show(rewards[i]);
    }
}
