#pragma once

#include "game/Scripts/Localization/AllLanguages.h"
#include "game/Scripts/OtherPage/Shop/ShopGoods.h"

/// A power-up's row in the classic shop. It shows the level and the price of the next.
class UpgradesController final : public Component {
public:
    UpgradeItem codeItem{};
    ClassicText title;
    Ref<Slider> progressBox;
    Ref<Text> textCost, textDetail;
    int maxCost = 256'000;

    void LoadDataNow();
};
