#pragma once

#include "game/Prelude.h"

/// On the template of a mystery box's prize.
class ItemBonusInformation final : public Component {
public:
    int indexInfo = 0; ///< Its row in the classic tables of prize names and notes.
    Vec2 valueItem{0}; ///< The least and the greatest amount.

    int drawAmount() const { return roundToInt(Random::range(valueItem.x, valueItem.y)); }
};
