#pragma once

#include "engine/core/Reflect.h"

#include <string>
#include <vector>

/// A card on offer.
struct GiftCardListData {
    std::string _id, giftCard_image, giftCard_title, giftCard_subTitle;
    int giftCard_cost = 0;
    int watchAdds = 0; ///< The ads to be watched before it can be bought.
};
RECORD(GiftCardListData, _id, giftCard_image, giftCard_title, giftCard_subTitle, giftCard_cost,
       watchAdds)

struct GiftCardData {
    std::vector<GiftCardListData> giftCardList;
    int totalPages = 0;
};
RECORD(GiftCardData, giftCardList, totalPages)

/// A card that the player owns. Any of its details may be empty.
struct GiftCardFullData {
    std::string giftCard_title, giftCard_subTitle;
    std::string code, pin, cardNo, redeemUrl, giftCard_image, qrCode;
};
RECORD(GiftCardFullData, giftCard_title, giftCard_subTitle, code, pin, cardNo, redeemUrl,
       giftCard_image, qrCode)

/// The same, as a claim's answer spells it.
struct ClaimGiftCard {
    std::string title, subTitle;
    std::string code, pin, cardNo, redeemUrl, giftCard_image, qrCode;

    GiftCardFullData owned() const {
        return {title, subTitle, code, pin, cardNo, redeemUrl, giftCard_image, qrCode};
    }
};
RECORD(ClaimGiftCard, title, subTitle, code, pin, cardNo, redeemUrl, giftCard_image, qrCode)
