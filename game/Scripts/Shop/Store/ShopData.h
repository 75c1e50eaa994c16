#pragma once

#include "game/Scripts/Shop/Reward.h"

#include <vector>

struct ShopReward {
    std::string item_type;
    int quantity = 0;
};
RECORD(ShopReward, item_type, quantity)

/// One offer of the shop.
struct ShopItem {
    std::string _id;
    std::vector<ShopReward> items;
    std::string cost_type; ///< How a hot deal is paid: "free", "advertise" or "coins".
    double cost = 0;
    std::string available_at; ///< Empty when it can be claimed now.

    /// Without the entries that give nothing.
    std::vector<Reward> rewards() const {
        std::vector<Reward> paid;
        for (const auto& [type, quantity] : items)
            if (quantity > 0)
                paid.push_back({type, quantity});
        return paid;
    }
};
RECORD(ShopItem, _id, items, cost_type, cost, available_at)

/// One section of the catalogue.
struct ShopData {
    std::vector<ShopItem> items;
    std::string category;
};
RECORD(ShopData, items, category)
