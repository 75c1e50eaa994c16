/*
 * Checks which icon a reward gets for its type and amount, and that collected keys reach the total
 * shown on the hub.
 */
#include "game/Scripts/Shop/Rewards/RewardManager.h"

#include "game/Scripts/Generals/Wallet.h"
#include "tests/game/GameTest.h"

namespace {

using Rewards = GameTest;

TEST_F(Rewards, IconFollowsTypeAndAmount) {
    driver();
    const RewardManager& rewards = *RewardManager::Instance;
    // Each bound belongs to the tier above it: 49999 still gives icon 3 and 50000 gives icon 4. A
    // negative amount falls into the lowest tier.
    const std::pair<int, size_t> tiers[] = {{-1, 0},     {999, 0},    {1'000, 1},  {5'000, 2},
                                            {49'999, 3}, {50'000, 4}, {100'000, 5}};
    for (const auto& [amount, tier] : tiers)
        EXPECT_EQ(rewards.GetRewardSprite("coin", amount), rewards.coins[tier]) << amount;
    // With the third argument set, the same 100000 gives icon 4, not 5.
    EXPECT_EQ(rewards.GetRewardSprite("coin", 100'000, true), rewards.coins[4]);
    EXPECT_EQ(rewards.GetRewardSprite("key", 9), rewards.keys[0]);
    EXPECT_EQ(rewards.GetRewardSprite("shield", 10), rewards.shields[1]);
    // Type names are matched by case, so "Coin" gets the placeholder.
    EXPECT_EQ(rewards.GetRewardSprite("Coin", 1), rewards.placeholder);
}

TEST_F(Rewards, CollectingCountsUpAndThenTellsTheHub) {
    play("signin; wait 1");
    const std::int64_t keys = Modules::totalKey;
    RewardManager::Instance->CollectReward("key", 37, Vec3(0));
    // Leaves the counting-up time to end, since the full sum is looked for, not a number on the
    // way.
    play("wait 6");
    EXPECT_TRUE(shows(std::to_string(keys + 37)));
}

} // namespace
