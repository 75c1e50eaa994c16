#pragma once

#include "game/Scripts/OtherPage/Shop/ShopGoods.h"

/// A single-use item's row in the classic shop. It shows how many the player holds.
class BuyItemController final : public Component {
public:
    SingleUseItem codeItem{};
    Ref<Text> textTotal;

    void LoadDataNow();
};
