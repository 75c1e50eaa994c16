#pragma once

#include "game/Scripts/Shop/GiftCards/GiftCardData.h"
#include "game/UISystem/Popup.h"

/// Tells of a card on offer. Set `data`, then show it.
class GiftCardGuidePopup final : public UISystem::Popup {
public:
    static inline Ref<GiftCardGuidePopup> Instance;

    Ref<Text> nameOfCard, subTitle, giftcard_Code;
    Ref<Image> cardImage;
    Ref<Object> placeholderImg;

    GiftCardListData data;

    void onCreate() override;
    void Show() override;

    void CopyText();
    void HidePopUp();
    void Close_Popup();
};
