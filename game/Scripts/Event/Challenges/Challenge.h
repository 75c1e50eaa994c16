#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>

namespace Trevanto {

struct ChallengeReward {
    std::string type;
    std::int64_t quantity = 0;
};
RECORD(ChallengeReward, type, quantity)

/// An achievement or a mission, as the server keeps it for the player.
struct Challenge {
    std::string _id, title, description, badge_image;
    double progress = 0;
    double max = 0;
    bool is_available = false; ///< It can be claimed now.
    bool is_collected = false;
    std::vector<ChallengeReward> rewards;

    /// Only the first reward is ever shown.
    ChallengeReward reward() const { return rewards.empty() ? ChallengeReward() : rewards.front(); }
};
RECORD(Challenge, _id, title, description, badge_image, progress, max, is_available, is_collected,
       rewards)

} // namespace Trevanto
