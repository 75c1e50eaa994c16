#pragma once

#include "game/Scripts/Shop/Store/ShopTile.h"

/// A mystery box that is free, or paid with an ad or with coins. The tile hides what is inside.
class HotDeal final : public ShopTile {
public:
    Ref<Image> mystrybox;
    std::vector<Asset<Sprite>> mystryBoxSprites; ///< In the order of the panel's boxes.
    Ref<Button> freeBtn, adBtn, coinBtn;
    Ref<Text> coinAmountTxt;

    void ClaimReward();
    void OnAdBtnClicked();
    void OnCoinBtnClicked();

private:
    void fill(size_t position) override;
    void ManageButtons() override;

    Reward prize() const { return data.rewards().front(); }
    void trackPurchase(const std::string& payment) const;

    size_t index = 0;
};
