#pragma once

#include "engine/core/Reflect.h"

#include <string>
#include <vector>

struct SpinListData {
    std::string _id, reward_type;
    int quantity = 0;
};
RECORD(SpinListData, _id, reward_type, quantity)

struct SpinData {
    std::vector<SpinListData> newRewardList; ///< In the order of the slices.
    bool claimed = false;                    ///< The period's free spin is used.
    bool is_ad_watched = false;              ///< So is its extra spin.
    std::string available_at;                ///< When the next period opens; may be empty.

    bool isWhole() const { return !newRewardList.empty(); }
};
RECORD(SpinData, newRewardList, claimed, is_ad_watched, available_at)
