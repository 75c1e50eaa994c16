#pragma once

#include "game/Scripts/Shop/Reward.h"

#include <vector>

struct Scratchbundles {
    bool is_ads_free = false; ///< The bundle is the free card.
};
RECORD(Scratchbundles, is_ads_free)

/// One scratch card, with the rewards that it hides.
struct ScratchRewardsList {
    std::string _id;
    std::vector<Reward> documents;
    Scratchbundles scratchbundles;
    bool is_available = false;
    std::string available_from; ///< Empty when there is no wait.
};
RECORD(ScratchRewardsList, _id, documents, scratchbundles, is_available, available_from)
