#pragma once

#include "game/Prelude.h"
#include "game/Scripts/Shop/GiftCards/GiftCardData.h"

/// The tile of a card on offer. It alone counts the ads watched for it, so the count ends with it.
class GiftCardPrefeb final : public Component {
public:
    Ref<Image> giftCard_Img;
    Ref<Object> placeholder;
    Ref<Text> price_txt1, price_txt2, price_txt3, name_txt, subTitle_txt, watchAD_CountTxt;
    Ref<Object> OnlyCoinPanel, SingleAdPanel, CoinAdPanel;

    bool IsAdBtnClicked = false; ///< It waits for the ad that it asked for.
    GiftCardListData data;

    void SetData();
    void countWatchedAd();

    void ClickOnInformation_BU();
    void ClickOnBuy_BU();

private:
    void showPrice();

    int total_Ad_Count = 0;
    int watch_Ad_Count = 0;
};
