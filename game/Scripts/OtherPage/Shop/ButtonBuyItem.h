#pragma once

#include "game/Scripts/OtherPage/Shop/ShopButton.h"

/// Buys one more of the item of the BuyItemController above it.
class ButtonBuyItem final : public ShopButton {
private:
    std::optional<ClassicText> refusal() const override;
    void deliver() override;
};
