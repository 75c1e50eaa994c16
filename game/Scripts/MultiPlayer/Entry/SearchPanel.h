#pragma once

#include "game/Prelude.h"

/// A row that names a player, with a button to challenge them.
class SearchPanel : public Component {
public:
    Ref<Text> playerName;
    std::string oppoID;

    void SetData(const std::string& name);
    void ChallangeFriend();
};
