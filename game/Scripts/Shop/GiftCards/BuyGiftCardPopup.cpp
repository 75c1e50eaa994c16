/*
 * Claims the gift card named by cardId when the player says yes, and opens its details once the
 * server grants it. cardId must be set before that tap. The popup hides right after sending, so
 * the answer is handled while it may be hidden or already asking about another card.
 */
#include "game/Scripts/Shop/GiftCards/BuyGiftCardPopup.h"

#include "engine/content/Register.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/ClaimSettling.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/Shop/GiftCards/GiftCardDetailsPopup.h"
#include "game/Scripts/Shop/WinnerWall/Winnerwall.h"
#include "game/UISystem/AudioManager.h"

using namespace Trevanto;

COMPONENT(BuyGiftCardPopup, UISystem::Popup) {
    HANDLERS(No_BU, Yes_BU);
}

void BuyGiftCardPopup::onCreate() {
    Popup::onCreate();
    Instance = this;
}

void BuyGiftCardPopup::No_BU() {
    AudioManager::Instance()->ButtonClick();
    navigator().HidePopup(PopupName::GiftCardBuyPopup);
}

void BuyGiftCardPopup::Yes_BU() {
    AudioManager::Instance()->ButtonClick();
    // The id is copied at the tap, since cardId may have changed when the answer comes and the
    // analytics event must name the card that was bought.
    const auto onSuccess = [this, claimedId = cardId](const std::string& reply) {
        onSuccessClaimGiftCard(claimedId, reply);
    };
    api().ClaimGiftCardAPi({cardId}, {this, onSuccess},
                           {this, &BuyGiftCardPopup::onFailClaimGiftCard});
    navigator().HidePopup(PopupName::GiftCardBuyPopup);
}

void BuyGiftCardPopup::onSuccessClaimGiftCard(const std::string& claimedId,
                                              const std::string& reply) {
    const auto card = openReply<ClaimGiftCard>(reply);
    // Both tests are needed: a reply may open as a card without being accepted.
    if (!card || !isAccepted(reply))
        return onFailClaimGiftCard(reply);
    refreshWallet({this, [](const auto&) { Winnerwall::instance->AutoLoginApiDataSet(); }},
                  api().logOnly("API failed: "));
    // Set before the popup is shown, because its Show fills the texts and pictures from it.
    GiftCardDetailsPopup::Instance->data = card->owned();
    navigator().ShowPopup(PopupName::GiftCardDetailsPopup);
    // Has to come after ShowPopup, since the popup's Show switches the celebration off.
    GiftCardDetailsPopup::Instance->celebrate();
    AppflyerAnalyticsManager::SendGiftcardPurchased(claimedId);
}

// A card that was bought is in the player's list of claimed cards, whatever the answer.
void BuyGiftCardPopup::onFailClaimGiftCard(const std::string& reply) {
    Log::info("On fail Claim GiftCard ");
    settleClaim(reply);
}
