#pragma once

#include "engine/core/Reflect.h"

#include <string>

/// So many of "coin", "key", "shield" or "blaster".
struct Reward {
    std::string reward_type;
    int quantity = 0;
};
RECORD(Reward, reward_type, quantity)
