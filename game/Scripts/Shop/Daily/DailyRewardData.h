#pragma once

#include "game/Scripts/Shop/Reward.h"

#include <vector>

/// One day of the calendar.
struct RewardList {
    static constexpr int kNotShown = -1;
    static constexpr int kLastDay = 7;

    std::string _id;
    int rewardDay = kNotShown;
    std::vector<Reward> rewards;
};
RECORD(RewardList, _id, rewardDay, rewards)

struct DailyRewardData {
    std::vector<RewardList> rewardList;
    int claimDay = 0; ///< Which day it is for this player.
    bool alreadyClaim = false;
};
RECORD(DailyRewardData, rewardList, claimDay, alreadyClaim)
