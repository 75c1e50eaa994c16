#pragma once

#include "game/Prelude.h"
#include "game/Scripts/Shop/GiftCards/GiftCardData.h"

/// The row of a card that the player owns.
class StoreGiftCardPrefeb final : public Component {
public:
    Ref<Image> giftCard_Image;
    Ref<Object> giftCardPlaceholder;
    Ref<Text> name_txt, subtitle_txt;

    GiftCardFullData data;

    void SetData();
    void ShowInformationAboutGiftCard();
};
