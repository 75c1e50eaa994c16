#pragma once

#include "game/Scripts/Shop/Reward.h"

#include <vector>

/// An offer of the ad wall, or its wonder box.
struct AdsDataData {
    std::string _id;
    int quantity_coins = 0, quantity_key = 0, quantity_shild = 0, quantity_blaster = 0;
    std::string end_date;
    bool is_mystery = false; ///< The wonder box.
    int ads_watched_count = 0;
    bool reward_claimed = false;
    int totalCountOfReward = 0; ///< Which kind of card shows the offer.

    /// The kinds that it gives, in the order in which cards show them.
    std::vector<Reward> rewards() const {
        std::vector<Reward> all = {{"coin", quantity_coins},
                                   {"key", quantity_key},
                                   {"shield", quantity_shild},
                                   {"blaster", quantity_blaster}};
        std::erase_if(all, [](const Reward& each) { return each.quantity == 0; });
        return all;
    }
};
RECORD(AdsDataData, _id, quantity_coins, quantity_key, quantity_shild, quantity_blaster, end_date,
       is_mystery, ads_watched_count, reward_claimed, totalCountOfReward)
