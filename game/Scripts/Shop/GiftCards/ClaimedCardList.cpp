#include "game/Scripts/Shop/GiftCards/ClaimedCardList.h"

#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Shop/GiftCards/StoreGiftCardPrefeb.h"
#include "game/Scripts/Shop/Rewards/RowTint.h"
#include "game/UISystem/Utilities/Rows.h"

using namespace Trevanto;

COMPONENT(ClaimedCardList, Component) {
    REQUIRED(storeGiftCardPrefeb, storeGiftCardTransform, norecordTxt, loadingCanvas);
}

// Old rows go at once: they may be those of another account.
void ClaimedCardList::load() {
    clearRows(*storeGiftCardTransform);
    norecordTxt->setActive(false);
    loadingCanvas->setEnabled(true);
    api().StoreGiftCardList({this, &ClaimedCardList::OnsucessGetGiftCard},
                            {this, &ClaimedCardList::OnfailGetGiftCard});
}

void ClaimedCardList::OnsucessGetGiftCard(const std::string& reply) {
    const auto cards = openReply<std::vector<GiftCardFullData>>(reply);
    if (!cards)
        return OnfailGetGiftCard(reply);
    clearRows(*storeGiftCardTransform);
    for (int position = 0; const GiftCardFullData& card : *cards) {
        auto& row = addRow<StoreGiftCardPrefeb>(storeGiftCardPrefeb, storeGiftCardTransform);
        row.object().get<RowTint>()->apply(position++);
        row.data = card;
        row.SetData();
    }
    norecordTxt->setActive(cards->empty());
    loadingCanvas->setEnabled(false);
}

void ClaimedCardList::OnfailGetGiftCard(const std::string& reply) {
    Log::info("On fail ");
    loadingCanvas->setEnabled(false);
    showFailure(reply);
}
