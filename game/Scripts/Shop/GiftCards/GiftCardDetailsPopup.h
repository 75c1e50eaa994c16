#pragma once

#include "game/Scripts/Shop/GiftCards/GiftCardData.h"
#include "game/UISystem/Popup.h"

/// What is needed to redeem a card that the player owns. Set `data`, then show it.
class GiftCardDetailsPopup final : public UISystem::Popup {
public:
    static inline Ref<GiftCardDetailsPopup> Instance;

    Ref<Text> title, subTitle, code, cardNo, pin;
    Ref<Image> giftCard_image, qrCode;
    Ref<Object> giftCardPlaceholder, QRPlaceholder;
    Ref<Object> promoCodePanel, cardNoPanel, pinPanel, qrPanel;
    Ref<Object> content2; ///< Holds the panels; the window fits itself around it.
    Ref<Object> window, celebration;
    float frameHeight = 0; ///< What the window adds to `content2`.

    GiftCardFullData data;

    void onCreate() override;
    void Show() override;
    /// For a card that has just been bought.
    void celebrate();

    void Redeem_BU();
    void Close_BU();
    /// Takes the name of the text's object.
    void CopyText(const std::string& textName);
};
