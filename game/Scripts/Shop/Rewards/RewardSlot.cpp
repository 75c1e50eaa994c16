/*
 * Puts a reward's picture and amount into a slot, and passes what slots show from one page to
 * another. A Reward is turned into a picture and a formatted text here, while a ShownReward is
 * taken as it stands. Pages fill whole rows with showRewards and read them back with shownBy.
 */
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

void RewardSlot::show(const ShownReward& shown) {
    rewardImage->sprite = shown.picture;
    // No prefix is added, because the text that `shown` read from a slot already contains it.
    amountText->setText(shown.amount);
}

ShownReward RewardSlot::shown() const {
    return {rewardImage->sprite, amountText->text};
}

namespace {

// Serves both kinds of reward; the overload of `show` is chosen by the element's type.
template <class Shown>
void fill(const std::vector<Ref<RewardSlot>>& slots, const std::vector<Shown>& rewards) {
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->object().setActive(i < rewards.size());
        if (i < rewards.size())
            slots[i]->show(rewards[i]);
    }
}

} // namespace

void showRewards(const std::vector<Ref<RewardSlot>>& slots, const std::vector<Reward>& rewards) {
    fill(slots, rewards);
}

void showRewards(const std::vector<Ref<RewardSlot>>& slots, const std::vector<ShownReward>& shown) {
    fill(slots, shown);
}

std::vector<ShownReward> shownBy(const std::vector<Ref<RewardSlot>>& slots) {
    std::vector<ShownReward> shown;
    // Hidden slots are skipped, so the result closes up and its indices need not match the slots'.
    for (const Ref<RewardSlot>& slot : slots)
        if (slot->object().isActive())
            shown.push_back(slot->shown());
    return shown;
}
