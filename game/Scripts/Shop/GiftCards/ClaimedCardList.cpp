/*
 * Loads the player's gift cards and shows them as rows. The reply is opened by openReplyAside,
 * which hands the result to showCards; a reply that cannot be opened ends in the same place as a
 * failed request. The loading canvas is on from load until either outcome.
 */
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
    openReplyAside<std::vector<GiftCardFullData>>(reply, {this, &ClaimedCardList::showCards});
}

void ClaimedCardList::showCards(std::optional<std::vector<GiftCardFullData>>& cards,
                                const std::string& reply) {
    if (!cards)
        return OnfailGetGiftCard(reply);
    // Cleared again although load did so, because another load's answer may have filled the list
    // since. It also comes before the swap, as the old rows were filled from the cards that are
    // about to go.
    clearRows(*storeGiftCardTransform);
    std::swap(cards_, *cards); // The old go with the reply, aside.
    showRows<StoreGiftCardPrefeb>(*storeGiftCardTransform, storeGiftCardPrefeb, cards_.size(),
                                  [this](StoreGiftCardPrefeb& row, size_t index) {
                                      row.object().get<RowTint>()->apply(int(index));
                                      row.data = cards_[index];
                                      row.SetData();
                                  });
    norecordTxt->setActive(cards_.empty());
    loadingCanvas->setEnabled(false);
}

void ClaimedCardList::OnfailGetGiftCard(const std::string& reply) {
    Log::info("On fail ");
    // The text for an empty list stays off here, so a failure does not pass for having no cards.
    loadingCanvas->setEnabled(false);
    showFailure(reply);
}
