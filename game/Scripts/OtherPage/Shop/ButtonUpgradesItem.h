#pragma once

#include "game/Scripts/OtherPage/Shop/ShopButton.h"

/// Buys the next level of the UpgradesController above it.
class ButtonUpgradesItem final : public ShopButton {
private:
    std::optional<ClassicText> refusal() const override;
    void deliver() override;
};
