#pragma once

#include "game/Prelude.h"

/// A row of the entry tables.
class SelectEntryTable final : public Component {
public:
    Ref<Text> entry, price;
    Ref<Image> heap;
    std::vector<Asset<Sprite>> heaps; ///< Ever larger, for the rows from the top down.

    std::string roomFee, winAmount, noOfPlayer;

    void SetData(std::string fee, std::string prize, std::string players);
    void SetTier(size_t tier);
    void PlayNow();
};
