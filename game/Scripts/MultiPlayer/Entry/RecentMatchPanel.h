#pragma once

#include "game/Scripts/MultiPlayer/Entry/SearchPanel.h"

/// A recent opponent's row, which also tells how the last match against them went.
class RecentMatchPanel final : public SearchPanel {
public:
    Ref<Text> winlostText;
    Color winColor, lostColor;

    void SetData(const std::string& name, const std::string& status);
};
